/*
 * Provides the panel kinds that the model-page tests iterate over and a Services bundle. The
 * bundle builds the settings, the language texts, the shipped catalogue and a port-less link
 * layer, then installs them through scoped installers. Factories build a panel of a given kind or
 * add a loop device to a panel, using those services while a ModelPanels exists.
 */
#include "test_support/panel_link/model_pages_fixture.h"

#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "panel_link/message_manager/panel_link_services.h"
#include "panel_link/transport/port_list_service.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/panel_services.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_mcu_firmware.h"

#include <QTemporaryDir>
#include <array>
#include <cstdlib>

namespace model_pages {
namespace {
using enum Epanel_Type;
using enum Epanel_Variant;
using enum EpanelNet_Type;

// FirstFamily, SecondFamily and SecondFamilyNE return entries 2, 4 and 6 by position, so
// reordering this table changes what they return.
constexpr std::array kEveryKind{
    SPanelKind{"first family, one loop, master", ptQV733, pvQV763, pntMASTER},
    SPanelKind{"first family, one loop, slave 3", ptQV733, pvQV763, pntSLAVE_3},
    SPanelKind{"first family, two loops, master", ptQV733, pvQV783, pntMASTER},
    SPanelKind{"first family, two loops, slave 7", ptQV733, pvQV783, pntSLAVE_7},
    SPanelKind{"second family, small supply", ptQV736, pvQV736E, pntMASTER},
    SPanelKind{"second family, large supply", ptQV736, pvQV736G, pntMASTER},
    SPanelKind{"second family, reminder variant", ptQV736, pvQV736NE, pntMASTER},
};

QString RuntimeFolder()
{
    // The trailing slash lets callers append a relative name directly, so "language" becomes the
    // runtime folder's language subfolder.
    return QString::fromLocal8Bit(std::getenv("QV_RUNTIME_DIR")) + u'/';
}

// Reports no serial or USB ports, so port discovery through the link layer finds nothing.
class NoPorts : public IPortListService
{
public:
    QList<int> FindSerialPorts(bool /*deviceQuery*/) const override { return {}; }
    QList<int> FindUsbPorts(const QString& /*driverName*/) const override { return {}; }
};
} // namespace

std::span<const SPanelKind> EveryPanelKind()
{
    return kEveryKind;
}

const SPanelKind& FirstFamily()
{
    return kEveryKind[2];
}

const SPanelKind& SecondFamily()
{
    return kEveryKind[4];
}

const SPanelKind& SecondFamilyNE()
{
    return kEveryKind[6];
}

// Member order matters. dir comes before settings, which takes its path, and ports comes before
// link, which is built from it. The three scoped installers come last, so they are constructed
// after everything they install and, since destruction runs in reverse order, destroyed before it.
struct ModelPanels::Services : ICoreServices {
    Services()
        : settings(RuntimeFolder() + QStringLiteral("quorvanta-console"), dir.path(), dir.path()),
          languages(RuntimeFolder() + QStringLiteral("language"), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"),
                    QStringLiteral("ln1")),
          catalogue(RuntimeFolder() + QStringLiteral("resources/Configurations.dat")), link(ports), installed(*this),
          installedCatalogue(catalogue), installedPanelServices(link)
    {
        // Set after construction: the executable folder is pointed at the runtime folder and the
        // language is fixed to English, whatever the loaded configuration said.
        settings.config.exeFolderPath = RuntimeFolder();
        settings.config.Language = QStringLiteral("ENGLISH");
    }
    const TApplicationConfiguration& AppData() const override { return settings; }
    const TlanguageMngr& langMngr() const override { return languages; }
    TXmlClipboard& AppClipboard() override { throw QvException(QStringLiteral("unused")); }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

    QTemporaryDir dir;
    TApplicationConfiguration settings;
    TlanguageMngr languages;
    TCfgDb catalogue;
    NoPorts ports;
    TPanelLinkServices link;
    ScopedCoreServices installed;
    ScopedCfgDb installedCatalogue;
    ScopedPanelServices installedPanelServices;
};

ModelPanels::ModelPanels() : services_(std::make_unique<Services>()) {}

// The destructor is defaulted here, where Services is complete, because std::unique_ptr must see
// the full type to delete it.
ModelPanels::~ModelPanels() = default;

std::unique_ptr<TQVPanel> NewPanel(const SPanelKind& kind)
{
    // The firmware is found by searching the catalogue for the variant with an empty version
    // string. Only the first family's constructor takes the network role; for a second-family kind
    // the role goes unused.
    const TFirmwareCfg& firmware = *CfgDb().PanelCfg(kind.type).SearchClosestFirmware(kind.variant, QString());
    if (kind.type == ptQV733)
        return std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, kind.variant, firmware, kind.role);
    return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, kind.variant, firmware);
}

TQVLoopDevice* AddDevice(TQVPanel& panel, ELoopDevice_Type type, int address)
{
    TQVLogicLoop* loop = panel.GetQvLogicLoop(0);
    std::unique_ptr<TQVLoopDevice> device =
        CreateLoopDeviceModel(QStringLiteral("Device %1").arg(address), loop, address - 1, address, type, panel.PanelType(),
                              panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    if (!device)
        return nullptr;
    // The model's type is added to the loop's available types before the device is placed, so the
    // set always holds it; inserting a type already present changes nothing. Address 5 yields a
    // device named "Device 5".
    SLoopDeviceSet_Type every = loop->AvailableDeviceTypes();
    every.insert(type);
    loop->SetAvailableDeviceTypes(every);
    return loop->AddDevice(device, 0);
}

TAppConfig& ModelPanels::Config()
{
    return services_->settings.config;
}
} // namespace model_pages
