/*
 * Forwards each question of the view to the wrapped installation; the user-mode settings returned
 * by reference are the ones kept in its real-time data.
 */
#include "app/installation_view/viewed_qv_installation.h"

#include "panel_model/installation/qv_installation.h"

TQVPanel* TViewedQVInstallation::GetPanel(EpanelNet_Type role) const
{
    return installation_.GetPanel(role);
}

EWorkingMode TViewedQVInstallation::WorkingMode() const
{
    return installation_.WorkingMode();
}

void TViewedQVInstallation::SetWorkingMode(EWorkingMode mode)
{
    installation_.SetWorkingMode(mode);
}

SuserModeSettings& TViewedQVInstallation::UserModeSettings()
{
    return installation_.RtData().UserModeSettings;
}
