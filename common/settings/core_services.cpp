/*
 * Keeps the installed core services in an atomic global. CoreServices throws while none is set,
 * and ScopedCoreServices swaps services in for a scope.
 */
#include "common/settings/core_services.h"

#include "common/settings/qv_exception.h"

#include <atomic>

namespace {
// Read from worker threads too (installations are built on one), hence atomic.
std::atomic<ICoreServices*> gServices{nullptr};
} // namespace

ICoreServices& CoreServices()
{
    ICoreServices* services = gServices.load();
    if (services == nullptr)
        throw QvException(QStringLiteral("Application core services not installed"));
    return *services;
}

void SetCoreServices(ICoreServices* services)
{
    gServices.store(services);
}

// exchange installs the new services and returns the old ones in one step, so the destructor
// restores exactly what was replaced.
ScopedCoreServices::ScopedCoreServices(ICoreServices& services) : previous_(gServices.exchange(&services)) {}

ScopedCoreServices::~ScopedCoreServices()
{
    gServices.store(previous_);
}
