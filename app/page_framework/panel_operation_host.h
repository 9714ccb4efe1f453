#pragma once
// The installation view's side of the operations of its commands and pages: its progress
// area and the selected panel's polling thread, which the view's hosts (IPageHost,
// IRealTimeHost, IWholePanelHost) also hand out as such.
#include "app/page_framework/operation_host.h"

class TInstallationProgress;

class IPanelOperationHost : public IOperationHost
{
public:
    virtual TInstallationProgress& Progress() = 0;
    virtual IRealTimePoller& Poller() = 0;

    IProgressArea& ProgressArea() final;
    IRealTimePoller* RealTimePoller() final { return &Poller(); }
};
