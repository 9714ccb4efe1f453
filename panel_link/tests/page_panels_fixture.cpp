/*
 * Builds the services the page tests need, installs them for as long as a PagePanels lives, and
 * makes default panels from the shipped catalogue. Services owns every object, and its member
 * order is the setup order: the temporary folder before the settings that point into it, and the
 * catalogue and panel services before the scoped installers that publish them. RunPythonOn lets a
 * test check bytes against an independent Python computation.
 */
#include "panel_link/tests/page_panels_fixture.h"

#include "common/application_configuration.h"
#include "common/core_services.h"
#include "common/language_mngr.h"
#include "common/qv_exception.h"
#include "common/xml_date_time.h"
#include "panel_link/panel_link_services.h"
#include "panel_link/port_list_service.h"
#include "panel_model/cfg_db.h"
#include "panel_model/panel_cfg.h"
#include "panel_model/panel_services.h"
#include "panel_model/qv733p.h"
#include "panel_model/qv736p.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
QString RuntimeFolder()
{
    return QString::fromLocal8Bit(std::getenv("QV_RUNTIME_DIR")) + u'/';
}

// Reports no serial or USB port, so the link parts built for a panel never find a real device.
class NoPorts : public IPortListService
{
public:
    QList<int> FindSerialPorts(bool /*deviceQuery*/) const override { return {}; }
    QList<int> FindUsbPorts(const QString& /*driverName*/) const override { return {}; }
};

// The link layer's panel parts, on a clock that stands still.
class FixedClockPanelServices : public IPanelServices
{
public:
    QDateTime Now() const override { return WallClockDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); }
    std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const override { return link_.CreateLinkParts(panel); }

private:
    NoPorts ports_;
    // link_ takes ports_ by reference, so ports_ must stay declared above it to be constructed
    // first.
    TPanelLinkServices link_{ports_};
};
} // namespace

struct PagePanels::Services : ICoreServices {
    Services()
        : settings(RuntimeFolder() + QStringLiteral("quorvanta-console"), dir.path(), dir.path()),
          languages(RuntimeFolder() + QStringLiteral("language"), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"),
                    QStringLiteral("ln1")),
          catalogue(RuntimeFolder() + QStringLiteral("resources/Configurations.dat")), installed(*this),
          installedCatalogue(catalogue), installedPanelServices(panelServices)
    {
        settings.config.exeFolderPath = RuntimeFolder();
        settings.config.Language = QStringLiteral("ENGLISH");
        settings.config.ComSearchMode = QStringLiteral("0");
    }
    const TApplicationConfiguration& AppData() const override { return settings; }
    const TlanguageMngr& langMngr() const override { return languages; }
    TXmlClipboard& AppClipboard() override { throw QvException(QStringLiteral("unused")); }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

    QTemporaryDir dir;
    TApplicationConfiguration settings;
    TlanguageMngr languages;
    TCfgDb catalogue;
    FixedClockPanelServices panelServices;
    // The three scoped installers come last, so they are constructed after, and destroyed before,
    // the objects they install.
    ScopedCoreServices installed;
    ScopedCfgDb installedCatalogue;
    ScopedPanelServices installedPanelServices;
};

const std::vector<SPanelKind>& EveryPanelKind()
{
    static const std::vector<SPanelKind> kinds{
        {"QV763", Epanel_Type::ptQV733, Epanel_Variant::pvQV763},
        {"QV783", Epanel_Type::ptQV733, Epanel_Variant::pvQV783},
        {"QV736E", Epanel_Type::ptQV736, Epanel_Variant::pvQV736E},
        {"QV736G", Epanel_Type::ptQV736, Epanel_Variant::pvQV736G},
        {"QV736NE", Epanel_Type::ptQV736, Epanel_Variant::pvQV736NE},
    };
    return kinds;
}

PagePanels::PagePanels() : services_(std::make_unique<Services>()) {}

// Defaulted here rather than in the header because unique_ptr needs Services to be a complete type
// where it is destroyed.
PagePanels::~PagePanels() = default;

std::unique_ptr<TQVPanel> PagePanels::Make(const SPanelKind& kind) const
{
    // With an empty version string, the catalogue picks the closest firmware for the variant.
    const TFirmwareCfg& firmware = *CfgDb().PanelCfg(kind.type).SearchClosestFirmware(kind.variant, QString());
    // Only the first family's constructor takes a network role; its panels are made as master.
    if (kind.type == Epanel_Type::ptQV733)
        return std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, kind.variant, firmware, EpanelNet_Type::pntMASTER);
    return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, kind.variant, firmware);
}

std::unique_ptr<TQVPanel> PagePanels::MakeFirstFamily() const
{
    // The front of the list is QV763.
    return Make(EveryPanelKind().front());
}

std::unique_ptr<TQVPanel> PagePanels::MakeSecondFamily() const
{
    // The back of the list is QV736NE.
    return Make(EveryPanelKind().back());
}

QByteArray RunPythonOn(const QString& script, const QByteArray& input, const QStringList& arguments)
{
    QProcess python;
    // The arguments follow the script, so the first of them is sys.argv[1] inside it.
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    // EXPECT rather than ASSERT: a failure is recorded, but the function still returns whatever
    // output there is.
    EXPECT_TRUE(python.waitForStarted(60000)) << "python3 did not start";
    python.write(input);
    // Closing standard input gives the script end of file; a script reading sys.stdin would
    // otherwise wait until the 60-second time-out.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(60000)) << "python3 did not finish";
    // Python's standard error becomes the failure message.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput();
}
