#pragma once
// Panels and installations for the installation view's tests: a list of panels by network
// position with a working mode and user-mode settings, panels of both families built from
// the shipped catalogue, and devices put on their loops. Build them under PanelTestServices.
#include "app/installation_view/viewed_installation.h"
#include "common/maps/real_time_installation.h"
#include "panel_model/enumerations/panel_types.h"

#include <memory>
#include <vector>

class TFrameInstallation;
class TQVInstallation;
class TQVLoopDevice;
class TQVPanel;

class PanelList : public IViewedInstallation
{
public:
    TQVPanel* GetPanel(EpanelNet_Type role) const override;
    EWorkingMode WorkingMode() const override { return mode; }
    void SetWorkingMode(EWorkingMode value) override { mode = value; }
    SuserModeSettings& UserModeSettings() override { return userModeSettings; }

    // Adds the panel; its own network role says where it sits.
    TQVPanel& Add(std::unique_ptr<TQVPanel> panel);

    EWorkingMode mode = EWorkingMode::wmINSTALLER_MODE;
    SuserModeSettings userModeSettings;
    std::vector<std::unique_ptr<TQVPanel>> panels;
};

std::unique_ptr<TQVPanel> NewSecondFamilyPanel(Epanel_Variant variant = Epanel_Variant::pvQV736E);
std::unique_ptr<TQVPanel> NewFirstFamilyPanel(Epanel_Variant variant = Epanel_Variant::pvQV783,
                                              EpanelNet_Type role = EpanelNet_Type::pntMASTER);
// A device of that model at the address of the logic loop, on its physical loop (from 0).
TQVLoopDevice& AddLoopDevice(TQVPanel& panel, quint8 loopIdx, int address, ELoopDevice_Type type,
                             quint8 phisicalLoopIdx = 0);
// Links the installation to the view and shows it as the main window does: the core's
// language, captions, visibility, buttons and the first panel tab.
void LinkViewAsMainWindow(TFrameInstallation& view, TQVInstallation& installation);
