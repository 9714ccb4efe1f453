/*
 * Builds the services the panel model reaches in tests. It sets up settings and an English
 * language manager from the runtime folder and the shipped catalogue, then installs itself and the
 * catalogue.
 */
#include "panel_model/tests/panel_fixture.h"

#include "panel_model/tests/catalogue_fixture.h"

#include <cstdlib>

QString RuntimeFolder()
{
    return QString::fromLocal8Bit(std::getenv("QV_RUNTIME_DIR")) + u'/';
}

// Members start in declaration order: the temporary folder exists before the settings use its
// path, and the installers come last so they install finished objects.
PanelTestServices::PanelTestServices()
    : settings_(RuntimeFolder() + QStringLiteral("quorvanta-console"), dataDir_.path(), dataDir_.path()),
      languages_(std::make_unique<TlanguageMngr>(RuntimeFolder() + QStringLiteral("language"), QStringLiteral("ENGLISH"),
                                                 QStringLiteral("ENGLISH"), QStringLiteral("ln1"))),
      catalogue_(ShippedCatalogueFile()), installedServices_(*this), installedCatalogue_(catalogue_)
{
    // These override whatever the runtime settings file loaded, so every test starts from the same
    // program folder, language and country.
    settings_.config.exeFolderPath = RuntimeFolder();
    settings_.config.Language = QStringLiteral("ENGLISH");
    settings_.config.Iso3166CountryCode = 0;
}

PanelTestServices::~PanelTestServices() = default;
