/*
 * Each row pairs a tab sheet's name with its visibility rule. TabsShown walks the rows in tab
 * order and keeps the names whose rule passes.
 */
#include "pages/maintenance/panel_details/panel_details_tabs.h"

namespace {
bool Always(Epanel_Type, bool)
{
    return true;
}

bool InstallerOnly(Epanel_Type, bool userMode)
{
    return !userMode;
}

// The screen saver belongs to the second family's display.
bool SecondFamilyInstaller(Epanel_Type family, bool userMode)
{
    return !userMode && family == Epanel_Type::ptQV736;
}
} // namespace

// For a ptQV736 panel in installer mode all six names show; in user mode only PanelDetails,
// Communication and Customer remain.
const SPanelDetailsTabRule kPanelDetailsTabs[6] = {
    {"PanelDetails", Always},       {"Communication", Always},          {"PanelLanguage", InstallerOnly},
    {"FirmwareUpgrade", InstallerOnly}, {"ScreenSaver", SecondFamilyInstaller}, {"Customer", Always},
};

QStringList TabsShown(Epanel_Type family, bool userMode)
{
    QStringList shown;
    for (const SPanelDetailsTabRule& rule : kPanelDetailsTabs) {
        if (rule.shown(family, userMode))
            shown << QLatin1StringView(rule.name);
    }
    return shown;
}
