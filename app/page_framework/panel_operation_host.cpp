/*
 * An operation's progress area is the view's installation progress.
 */
#include "app/page_framework/panel_operation_host.h"

#include "app/installation_view/installation_progress.h"

IProgressArea& IPanelOperationHost::ProgressArea()
{
    return Progress();
}
