#pragma once
// The busy flag, progress area and polling thread of a host interface (IRealTimeHost,
// IWholePanelHost, IPageHost) for the tests: the flag is a plain field, every change of it is
// recorded, and the progress area and the poller are the test's own.
#include "app/page_framework/panel_operation_host.h"

#include <QList>

class TInstallationProgress;

template <class Host>
class TestOperationHost : public Host
{
public:
    TestOperationHost(TInstallationProgress& progress, IRealTimePoller& poller) : progress_(progress), poller_(&poller) {}

    bool Busy() const override { return busy; }
    TInstallationProgress& Progress() override { return progress_; }
    IRealTimePoller& Poller() override { return *poller_; }
    // Another poller from now on (a scripted one, or one that records around the real one).
    void UsePoller(IRealTimePoller& poller) { poller_ = &poller; }

    bool busy = false;
    QList<bool> busyChanges;

protected:
    void SetBusy(bool value) override
    {
        busy = value;
        busyChanges << value;
    }

private:
    TInstallationProgress& progress_;
    IRealTimePoller* poller_;
};
