#pragma once
// Which tabs of the panel details page show: one row per tab, by its name, with the rule of
// its visibility for the panel's family and the installation's working mode. The page applies
// the rows; tests read them.
#include "panel_model/enumerations/panel_types.h"

#include <QStringList>

struct SPanelDetailsTabRule {
    const char* name;  // the tab sheet's name
    bool (*shown)(Epanel_Type family, bool userMode);
};

// In the page's tab order: Panel, Communication, Panel Language, Firmware Update, Screen Saver, Account.
extern const SPanelDetailsTabRule kPanelDetailsTabs[6];

QStringList TabsShown(Epanel_Type family, bool userMode);
