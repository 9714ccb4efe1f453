/*
 * Holds the busy flag for a command's lifetime and undoes, in the destructor, whatever the command
 * set up: paused real time, the shown progress area and the flag.
 */
#include "app/page_framework/panel_operation.h"

#include "app/page_framework/operation_host.h"
#include "app/page_framework/progress_area.h"
#include "app/real_time/real_time_poller.h"

// The flag is read before it is set, so an operation made while another holds it acquires nothing.
TPanelOperation::TPanelOperation(IOperationHost& host, int steps) : host_(host), acquired_(!host.Busy())
{
    if (!acquired_)
        return;
    host_.SetBusy(true);
    if (steps < 0)
        return;
    try {
        host_.ProgressArea().ResetPb(steps);
        host_.ProgressArea().ShowPb();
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
            host_.ProgressArea().HidePb();
    } catch (...) {
    }
    try {
        host_.SetBusy(false);
    } catch (...) {
    }
}

void TPanelOperation::ShowProgress(int steps)
{
    if (!acquired_)
        return;
    shown_ = true;
    host_.ProgressArea().ResetPb(steps);
    host_.ProgressArea().ShowPb();
}

bool TPanelOperation::PauseRealTime()
{
    IRealTimePoller* poller = host_.RealTimePoller();
    // Nothing to pause counts as success, so callers go on.
    if (paused_ || poller == nullptr || poller->ThreadStatus() != tsRUNNING)
        return true;
    host_.ProgressArea().IncrementPb(0, QStringLiteral("Pausing Real Time.."), {});
    if (!poller->SetCommand(tcPAUSE))
        return false;
    paused_ = true;
    return true;
}

void TPanelOperation::ResumeRealTime()
{
    if (!paused_)
        return;
    // Cleared before RUN is sent, so the destructor never sends it a second time, even if sending
    // throws.
    paused_ = false;
    host_.ProgressArea().IncrementPb(0, QStringLiteral("Resuming Real Time.."), {});
    // paused_ is only set once the poller was found, so it is not null here.
    host_.RealTimePoller()->SetCommand(tcRUN);
}

void TPanelOperation::Step(const QString& bold, const QString& normal)
{
    host_.ProgressArea().IncrementPb(1, bold, normal);
}
