#pragma once
// The installation views' core in the running program: the busy flag and the count of
// real-time connections are the application core's (reached through QONCore(), so this may
// be made before the core exists), and every panel is reached through the link layer's own
// parts.
#include "app/installation_view/installation_view_core.h"

class TQonInstallationViewCore : public TInstallationViewCore
{
public:
    TQonInstallationViewCore();

    bool FlagBusy() const override;
    void SetFlagBusy(bool busy) override;
    int GetNumberOfActiveTealTimeConnections() const override;
};
