/*
 * Holds the installed view factory in a function-local static and makes each tab's view through
 * it, falling back to the plain summary view when no factory is set.
 */
#include "app/installation_view/installation_view.h"

#include "app/installation_view/installation_summary_view.h"

namespace {
InstallationViewFactory& InstalledFactory()
{
    static InstallationViewFactory factory;
    return factory;
}
} // namespace

void SetInstallationViewFactory(InstallationViewFactory factory)
{
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<IInstallationView> CreateInstallationView(TQVInstallation& installation, const TlanguageMngr& language)
{
    if (InstalledFactory())
        return InstalledFactory()(installation, language);
    return std::make_unique<TInstallationSummaryView>(installation);
}
