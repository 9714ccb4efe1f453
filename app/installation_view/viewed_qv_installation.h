#pragma once
// The fire-panel installation as the installation view and its pages see it (not owned).
#include "app/installation_view/viewed_installation.h"

class TQVInstallation;

class TViewedQVInstallation : public IViewedInstallation
{
public:
    explicit TViewedQVInstallation(TQVInstallation& installation) : installation_(installation) {}

    TQVPanel* GetPanel(EpanelNet_Type role) const override;
    EWorkingMode WorkingMode() const override;
    void SetWorkingMode(EWorkingMode mode) override;
    SuserModeSettings& UserModeSettings() override;

private:
    TQVInstallation& installation_;
};
