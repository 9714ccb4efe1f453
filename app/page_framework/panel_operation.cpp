#include "app/page_framework/panel_operation.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/panel_operation_host.h"
#include "app/real_time/real_time_poller.h"

TPanelOperation::TPanelOperation(IPanelOperationHost& host, int steps) : host_(host), acquired_(!host.Busy())
{
    if (!acquired_)
        return;
    host_.SetBusy(true);
    if (steps < 0)
        return;
    try {
        host_.Progress().ResetPb(steps);
        host_.Progress().ShowPb();
        shown_ = true;
    } catch (...) {
        host_.SetBusy(false);
        throw;
    }
}

TPanelOperation::~TPanelOperation()
{
    if (!acquired_)
        return;
    // Each undo runs even when one before it fails: the console must stay usable.
    try {
        ResumeRealTime();
    } catch (...) {
    }
    try {
        if (shown_)
            host_.Progress().HidePb();
    } catch (...) {
    }
    try {
        host_.SetBusy(false);
    } catch (...) {
    }
}

bool TPanelOperation::PauseRealTime()
{
    IRealTimePoller& poller = host_.Poller();
    if (paused_ || poller.ThreadStatus() != tsRUNNING)
        return true;
    host_.Progress().IncrementPb(0, QStringLiteral("Pausing Real Time.."));
    if (!poller.SetCommand(tcPAUSE))
        return false;
    paused_ = true;
    return true;
}

void TPanelOperation::ResumeRealTime()
{
    if (!paused_)
        return;
    paused_ = false;
    host_.Progress().IncrementPb(0, QStringLiteral("Resuming Real Time.."));
    host_.Poller().SetCommand(tcRUN);
}

void TPanelOperation::Step(const QString& bold, const QString& normal)
{
    host_.Progress().IncrementPb(1, bold, normal);
}
