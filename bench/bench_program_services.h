#pragma once
// The program's services as start-up installs them, for a benchmark of the layers below the
// GUI: settings, languages and catalogue from the build folder the program's files are laid
// out in (the parent of the benchmark's folder), and the link layer's own panel parts on a
// computer without serial ports.
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/text/language_mngr.h"
#include "common/xml/xml_clipboard.h"
#include "panel_link/message_manager/panel_link_services.h"
#include "panel_link/transport/port_list_service.h"
#include "panel_model/catalogue/cfg_db.h"

#include <QTemporaryDir>
#include <filesystem>

inline QString BenchProgramFolder()
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString(program.parent_path().parent_path().string()) + u'/';
}

class NoPorts : public IPortListService
{
public:
    QList<int> FindSerialPorts(bool /*deviceQuery*/) const override { return {}; }
    QList<int> FindUsbPorts(const QString& /*driverName*/) const override { return {}; }
};

class ProgramServices : public ICoreServices
{
public:
    ProgramServices()
    {
        settings_.config.exeFolderPath = BenchProgramFolder();
        settings_.config.Language = QStringLiteral("ENGLISH");
    }
    const TApplicationConfiguration& AppData() const override { return settings_; }
    const TlanguageMngr& langMngr() const override { return languages_; }
    TXmlClipboard& AppClipboard() override { return clipboard_; }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

private:
    QTemporaryDir folder_;
    TApplicationConfiguration settings_{BenchProgramFolder() + QStringLiteral("quorvanta-console"), folder_.path(), folder_.path()};
    TlanguageMngr languages_{BenchProgramFolder() + QStringLiteral("language"), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"),
                             QStringLiteral("ln1")};
    TXmlClipboard clipboard_;
    TCfgDb catalogue_{BenchProgramFolder() + QStringLiteral("resources/Configurations.dat")};
    NoPorts ports_;
    TPanelLinkServices panelServices_{ports_};
    ScopedCoreServices installed_{*this};
    ScopedCfgDb installedCatalogue_{catalogue_};
    ScopedPanelServices installedPanelServices_{panelServices_};
};
