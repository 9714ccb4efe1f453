/*
 * Fills the installation view's factory slots with makers for this layer's pages, so the view can
 * build each page by type without naming its class. Every maker ignores its second argument and
 * parents the new page to the widget it is handed.
 */
#include "pages/maintenance/maintenance_pages.h"

#include "app/installation_view/installation_page_factories.h"
#include "pages/maintenance/graphic_maps/frame_graphic_maps.h"
#include "pages/maintenance/panel_details/frame_panel_details_page.h"
#include "pages/maintenance/remote_ui/frame_remote_ui.h"
#include "pages/maintenance/scope/frm_scope.h"

void InstallMaintenancePages()
{
    PageFactoryOf(EswPage_Type::ptPANEL_DETAILS) = [](QWidget* parent, quint8) { return new TFramePanelDetailsPage(parent); };
    PageFactoryOf(EswPage_Type::ptGRAPHIC_MAPS) = [](QWidget* parent, quint8) { return new TFrameGraphicMaps(parent); };
    RemoteUiFactory() = [](QWidget* parent, quint8) { return new TFrameRemoteUi(parent); };
    InstallScopeWindows();
}
