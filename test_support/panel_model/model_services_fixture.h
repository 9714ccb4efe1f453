#pragma once
// Core services for model tests: real settings in a temporary folder, with the installation
// country chosen by the test. Nothing else of the core is used by these tests.
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"

#include <QTemporaryDir>
#include <memory>

class ModelServices : public ICoreServices
{
public:
    ModelServices();
    ~ModelServices() override;

    void SetCountry(std::int32_t iso3166Code) { settings_->config.Iso3166CountryCode = iso3166Code; }

    const TApplicationConfiguration& AppData() const override { return *settings_; }
    const TlanguageMngr& langMngr() const override;
    TXmlClipboard& AppClipboard() override;
    QList<const TProductsListElement*> PriceList() const override { return {}; }

private:
    QTemporaryDir folder_;
    std::unique_ptr<TApplicationConfiguration> settings_;
    ScopedCoreServices installed_;
};
