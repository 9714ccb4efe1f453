/*
 * Keeps the installed services in one process-wide atomic pointer. PanelServices throws while it
 * is null, and ScopedPanelServices swaps in new services.
 */
#include "panel_model/panel/panel_services.h"

#include "common/settings/qv_exception.h"

#include <atomic>

namespace {
std::atomic<const IPanelServices*> installed{nullptr};
}

const IPanelServices& PanelServices()
{
    const IPanelServices* services = installed.load();
    if (services == nullptr)
        throw QvException(QStringLiteral("No panel services installed"));
    return *services;
}

void SetPanelServices(const IPanelServices* services)
{
    installed.store(services);
}

// exchange installs the new services and returns the old ones in one step. Nested scopes restore
// correctly only when they end in reverse order.
ScopedPanelServices::ScopedPanelServices(const IPanelServices& services) : previous_(installed.exchange(&services)) {}

ScopedPanelServices::~ScopedPanelServices()
{
    installed.store(previous_);
}
