#pragma once
// What the panel model reaches of the program in tests: settings whose program folder is the
// build's runtime folder (so the shipped language and panel-language files are found), the
// console's English texts, an XML copy buffer and the shipped catalogue. Installed for the
// fixture's life; a test changes the settings it needs (country, language, program folder).
#include "common/application_configuration.h"
#include "common/core_services.h"
#include "common/language_mngr.h"
#include "common/xml_clipboard.h"
#include "panel_model/cfg_db.h"

#include <QTemporaryDir>
#include <memory>

// The build's runtime folder with a trailing separator.
QString RuntimeFolder();

class PanelTestServices : public ICoreServices
{
public:
    PanelTestServices();
    ~PanelTestServices() override;

    const TApplicationConfiguration& AppData() const override { return settings_; }
    const TlanguageMngr& langMngr() const override { return *languages_; }
    TXmlClipboard& AppClipboard() override { return clipboard_; }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

    TAppConfig& Config() { return settings_.config; }
    const TCfgDb& Catalogue() const { return catalogue_; }

private:
    QTemporaryDir dataDir_;
    TApplicationConfiguration settings_;
    std::unique_ptr<TlanguageMngr> languages_;
    TXmlClipboard clipboard_;
    TCfgDb catalogue_;
    ScopedCoreServices installedServices_;
    ScopedCfgDb installedCatalogue_;
};
