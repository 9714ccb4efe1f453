/*
 * Busy state is simply the core's flag, read and set here.
 */
#include "app/shell/main_window_operation_host.h"

#include "app/shell/qon_core.h"

bool TMainWindowOperationHost::Busy() const
{
    return core_.FlagBusy();
}

void TMainWindowOperationHost::SetBusy(bool busy)
{
    core_.SetFlagBusy(busy);
}
