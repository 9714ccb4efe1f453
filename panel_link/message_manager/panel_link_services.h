#pragma once
// The panel services of the running program: the system's wall clock and, for every new
// panel, link-layer parts whose channel finds ports through the given port-list service.
// Start-up installs one (SetPanelServices) before any panel exists.
#include "panel_model/panel/panel_services.h"

class IPortListService;

class TPanelLinkServices : public IPanelServices
{
public:
    explicit TPanelLinkServices(const IPortListService& ports) : ports_(ports) {}

    // The local wall-clock time as a wall-clock value.
    QDateTime Now() const override;
    std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const override;

private:
    const IPortListService& ports_;
};
