/*
 * Connects the installation view core to the running program: each panel gets a TQVPanelViewLink
 * over its link-layer parts, and the busy flag and real-time count go to QONCore() when it exists.
 */
#include "app/installation_view/qon_installation_view_core.h"

#include "app/installation_view/qv_panel_view_link.h"
#include "app/shell/qon_core.h"

TQonInstallationViewCore::TQonInstallationViewCore()
{
    SetPanelViewLinkFactory([](TQVPanel& panel) -> std::unique_ptr<IPanelViewLink> {
        return std::make_unique<TQVPanelViewLink>(panel);
    });
}

bool TQonInstallationViewCore::FlagBusy() const
{
    // Without a core the flag reads false, setting it does nothing and the count is 0.
    return QONCore() != nullptr && QONCore()->FlagBusy();
}

void TQonInstallationViewCore::SetFlagBusy(bool busy)
{
    if (QONCore() != nullptr)
        QONCore()->SetFlagBusy(busy);
}

int TQonInstallationViewCore::GetNumberOfActiveTealTimeConnections() const
{
    return QONCore() != nullptr ? QONCore()->GetNumberOfActiveTealTimeConnections() : 0;
}
