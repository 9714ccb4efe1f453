#include "pages/tools/tools_pages.h"

#include "app/installation_page_factories.h"
#include "pages/tools/frame_panel_details_page.h"

void InstallToolsPages()
{
    PageFactoryOf(EswPage_Type::ptPANEL_DETAILS) = [](QWidget* parent, quint8) { return new TFramePanelDetailsPage(parent); };
}
