#pragma once
// The main window's side of the operations of its file commands: the core's busy flag, which
// the installation views share, and the window's status-bar progress; real time never runs
// there.
#include "app/page_framework/operation_host.h"

class TQONCore;

class TMainWindowOperationHost final : public IOperationHost
{
public:
    TMainWindowOperationHost(TQONCore& core, IProgressArea& progress) : core_(core), progress_(progress) {}

    bool Busy() const override;
    IProgressArea& ProgressArea() override { return progress_; }
    IRealTimePoller* RealTimePoller() override { return nullptr; }

private:
    void SetBusy(bool busy) override;

    TQONCore& core_;
    IProgressArea& progress_;
};
