/*
 * Decides, from the panel's type and its main-controller firmware, which tabs and columns the PSTN
 * and IP communicator pages show.
 */
#include "pages/options_comm_log/comm_page_rules.h"

#include "panel_model/panel/qv_panel.h"

bool FirstFamilyBelowMainMajor(const TQVPanel& panel, int major)
{
    // Only a ptQV733 panel counts as first family here, and a missing main firmware counts as
    // below any major.
    if (panel.PanelType() != Epanel_Type::ptQV733)
        return false;
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    return main == nullptr || main->Version().Major() < major;
}

SPstnPageVisibility PstnPageVisibility(const TQVPanel& panel)
{
    return {.tabs = !FirstFamilyBelowMainMajor(panel, 2), .audioColumn = panel.PanelType() != Epanel_Type::ptQV733};
}

bool IpAddressBookTabShown(const TQVPanel& panel)
{
    return !FirstFamilyBelowMainMajor(panel, 3);
}
