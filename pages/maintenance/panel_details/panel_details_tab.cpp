/*
 * Helpers shared by the panel details tabs: translation through the linked language manager, the
 * real-time check, the panel check run before a command, and the page refresh.
 */
#include "pages/maintenance/panel_details/panel_details_tab.h"

#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/text/translated.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_model/panel/qv_panel.h"

QString TPanelDetailsTab::Tr(const char* english) const
{
    return ::Tr(linkedLang, english);
}

bool TPanelDetailsTab::RealTimeRunning() const
{
    // Without a linked panel, real time counts as off; with one, it runs only when the panel's
    // poller thread reports tsRUNNING.
    return linkedPanel != nullptr && PanelLinkParts(*linkedPanel).PollerThread().ThreadStatus() == tsRUNNING;
}

bool TPanelDetailsTab::PanelChecked(TPanelOperation& operation)
{
    operation.Step(Tr("Verifying connected panel"));
    EmmErrorCode errorCode = mmeNONE;
    // The check fills errorCode, and the host shows that code only when the check fails.
    if (host_->Manager().CheckPanelAndVersion(errorCode))
        return true;
    host_->ShowErrorMessageDialog(errorCode);
    return false;
}

void TPanelDetailsTab::RefreshPage()
{
    // The page's callback refills every tab; with no callback linked, only this tab's DataToForm
    // runs.
    if (refreshPage_)
        refreshPage_();
    else
        DataToForm();
}
