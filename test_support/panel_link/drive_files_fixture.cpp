#include "test_support/panel_link/drive_files_fixture.h"

#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "panel_link/message_manager/panel_link_services.h"
#include "panel_link/transport/port_list_service.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/panel/qv736p.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

QByteArray RandomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFFu);
    return bytes;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

QByteArray RunPython(const QString& script, const QStringList& arguments)
{
    return RunTool(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments);
}

namespace {
QString RuntimeFolder()
{
    return QString::fromLocal8Bit(std::getenv("QV_RUNTIME_DIR")) + u'/';
}

class NoPorts : public IPortListService
{
public:
    QList<int> FindSerialPorts(bool) const override { return {}; }
    QList<int> FindUsbPorts(const QString&) const override { return {}; }
};
} // namespace

struct DrivePanels::Services : ICoreServices {
    Services()
        : settings(RuntimeFolder() + QStringLiteral("quorvanta-console"), dir.path(), dir.path()),
          languages(RuntimeFolder() + QStringLiteral("language"), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"),
                    QStringLiteral("ln1")),
          catalogue(RuntimeFolder() + QStringLiteral("resources/Configurations.dat")), panelServices(ports),
          installed(*this), installedCatalogue(catalogue), installedPanelServices(panelServices)
    {
        settings.config.exeFolderPath = RuntimeFolder();
        settings.config.Language = QStringLiteral("ENGLISH");
    }
    const TApplicationConfiguration& AppData() const override { return settings; }
    const TlanguageMngr& langMngr() const override { return languages; }
    TXmlClipboard& AppClipboard() override { throw QvException(QStringLiteral("unused")); }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

    QTemporaryDir dir;
    NoPorts ports;
    TApplicationConfiguration settings;
    TlanguageMngr languages;
    TCfgDb catalogue;
    TPanelLinkServices panelServices;
    ScopedCoreServices installed;
    ScopedCfgDb installedCatalogue;
    ScopedPanelServices installedPanelServices;
};

DrivePanels::DrivePanels() : services_(std::make_unique<Services>()) {}

DrivePanels::~DrivePanels() = default;

std::unique_ptr<TQV736P> DrivePanels::NewPanel() const
{
    const Epanel_Variant variant = Epanel_Variant::pvQV736E;
    const TFirmwareCfg& firmware = *CfgDb().PanelCfg(Epanel_Type::ptQV736).SearchClosestFirmware(variant, QString());
    return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, variant, firmware);
}
