/*
 * Builds the scratch settings, the shipped catalogue and the core on top of them. Core() creates
 * the core from the fixture's own settings, catalogue and empty port list, and the destructor
 * frees it.
 */
#include "test_support/app/console_fixture.h"

#include "app/shell/qon_core.h"
#include "test_support/app/gui_test_support.h"

#include <QDir>

ScratchSettings::ScratchSettings()
    : settings(RuntimeDir() + QStringLiteral("/quorvanta-console"), folder.path(), folder.path())
{
    settings.config.Iso3166CountryCode = 380;
}

QString ScratchSettings::DataFolder() const
{
    // Creates the folder on demand, so callers always get a path that exists; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(settings.config.CommonAppDataPath);
    return settings.config.CommonAppDataPath;
}

ScratchConsole::ScratchConsole() : catalogue(RuntimeDir() + QStringLiteral("/resources/Configurations.dat")) {}

ScratchConsole::~ScratchConsole()
{
    // This runs before the members are destroyed, so the core still sees its settings and
    // catalogue while it is freed.
    TQONCore::Free();
}

TQONCore& ScratchConsole::Core()
{
    return TQONCore::Create(settings, catalogue, ports);
}
