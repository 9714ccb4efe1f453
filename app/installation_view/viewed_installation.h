#pragma once
// What the installation view uses of the installation it shows: the panel at each network
// position, the working mode that decides which nodes and pages are offered, and the
// user-mode settings (unlock code and alarm sound files) that travel in its file.
#include "common/generic_model/generic_panel_types.h"
#include "panel_model/enumerations/panel_types.h"

class TQVPanel;
struct SuserModeSettings;

class IViewedInstallation
{
public:
    virtual ~IViewedInstallation() = default;

    // The panel at that network position; nullptr when the installation has none there.
    virtual TQVPanel* GetPanel(EpanelNet_Type role) const = 0;
    virtual EWorkingMode WorkingMode() const = 0;
    virtual void SetWorkingMode(EWorkingMode mode) = 0;
    virtual SuserModeSettings& UserModeSettings() = 0;
};
