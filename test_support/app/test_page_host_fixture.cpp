/*
 * Connects the page host to the panel's link parts: the poller wraps the panel's polling thread,
 * and Manager returns its message manager unless managerRaises is set.
 */
#include "test_support/app/test_page_host.h"

#include "common/settings/qv_exception.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"

TestPageHost::TestPageHost(TQVPanel& panel)
    : TestOperationHost<IPageHost>(progress, poller_), panel_(panel), poller_(PanelLinkParts(panel).PollerThread())
{
}

TQVMessageManager& TestPageHost::Manager()
{
    if (managerRaises)
        throw QvException(QStringLiteral("injected failure"));
    return PanelLinkParts(panel_).MessageMngr();
}
