#pragma once
// Default panels of both families for the fuzz targets that feed pages to the panel's readers:
// the catalogue and English texts of the build, the link layer's panel parts without ports.
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "panel_link/message_manager/panel_link_services.h"
#include "panel_link/transport/port_list_service.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/panel/panel_services.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"

#include <QTemporaryDir>
#include <array>
#include <memory>

// The services the panels stand on: the catalogue and English texts of the build, the link
// layer's panel parts on a computer without ports.
class FuzzServices : public ICoreServices, public IPortListService
{
public:
    FuzzServices()
        : settings_(Runtime() + QStringLiteral("quorvanta-console"), dir_.path(), dir_.path()),
          languages_(Runtime() + QStringLiteral("language"), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"),
                     QStringLiteral("ln1")),
          catalogue_(Runtime() + QStringLiteral("resources/Configurations.dat")), link_(*this), installed_(*this),
          installedCatalogue_(catalogue_), installedPanelServices_(link_)
    {
        settings_.config.exeFolderPath = Runtime();
        settings_.config.Language = QStringLiteral("ENGLISH");
    }

    const TApplicationConfiguration& AppData() const override { return settings_; }
    const TlanguageMngr& langMngr() const override { return languages_; }
    TXmlClipboard& AppClipboard() override { throw QvException(QStringLiteral("unused")); }
    QList<const TProductsListElement*> PriceList() const override { return {}; }
    QList<int> FindSerialPorts(bool /*deviceQuery*/) const override { return {}; }
    QList<int> FindUsbPorts(const QString& /*driverName*/) const override { return {}; }

    // A default master panel of the type and variant, firmware the catalogue's closest.
    static std::unique_ptr<TQVPanel> MakePanel(Epanel_Type type, Epanel_Variant variant)
    {
        const TFirmwareCfg& firmware = *CfgDb().PanelCfg(type).SearchClosestFirmware(variant, QString());
        if (type == Epanel_Type::ptQV733)
            return std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, variant, firmware, EpanelNet_Type::pntMASTER);
        return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, variant, firmware);
    }

private:
    static QString Runtime() { return QStringLiteral(QV_RUNTIME_DIR "/"); }

    QTemporaryDir dir_;
    TApplicationConfiguration settings_;
    TlanguageMngr languages_;
    TCfgDb catalogue_;
    TPanelLinkServices link_;
    ScopedCoreServices installed_;
    ScopedCfgDb installedCatalogue_;
    ScopedPanelServices installedPanelServices_;
};

class FuzzPanels : public FuzzServices
{
public:
    FuzzPanels()
    {
        panels_[0] = MakePanel(Epanel_Type::ptQV733, Epanel_Variant::pvQV763);
        panels_[1] = MakePanel(Epanel_Type::ptQV736, Epanel_Variant::pvQV736E);
    }

    // The first family's panel for 0, the second family's for 1.
    TQVPanel& Panel(int family) const { return *panels_[static_cast<std::size_t>(family & 1)]; }

private:
    std::array<std::unique_ptr<TQVPanel>, 2> panels_;
};
