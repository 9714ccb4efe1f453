/*
 * Keeps function-local static makers, one slot per page kind indexed by the enum's value and one
 * more for the remote keypad; each stays empty until start-up assigns it.
 */
#include "app/installation_view/installation_page_factories.h"

std::array<InstallationPageFactory, kPageTypeCount>& InstallationPageFactories()
{
    static std::array<InstallationPageFactory, kPageTypeCount> factories;
    return factories;
}

InstallationPageFactory& PageFactoryOf(EswPage_Type kind)
{
    return InstallationPageFactories()[static_cast<std::size_t>(kind)];
}

InstallationPageFactory& RemoteUiFactory()
{
    static InstallationPageFactory factory;
    return factory;
}
