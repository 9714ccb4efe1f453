#include "pages/maintenance/panel_details/panel_details_tab.h"

#include "common/text/translated.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_model/panel/qv_panel.h"

QString TPanelDetailsTab::Tr(const char* english) const
{
    return ::Tr(linkedLang, english);
}

bool TPanelDetailsTab::RealTimeRunning() const
{
    return linkedPanel != nullptr && PanelLinkParts(*linkedPanel).PollerThread().ThreadStatus() == tsRUNNING;
}

void TPanelDetailsTab::RefreshPage()
{
    if (refreshPage_)
        refreshPage_();
    else
        DataToForm();
}
