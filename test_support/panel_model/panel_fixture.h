#pragma once
// What the panel model reaches of the program in tests: settings whose program folder is the
// build's runtime folder (so the shipped language and panel-language files are found), the
// console's English texts, an XML copy buffer, the shipped catalogue, a fixed wall clock and
// link-layer parts without ports or threads. Installed for the fixture's life; a test changes
// the settings it needs (country, language, program folder).
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/text/language_mngr.h"
#include "common/xml/xml_clipboard.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/panel/panel_link_parts.h"
#include "panel_model/panel/panel_services.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The build's runtime folder with a trailing separator.
QString RuntimeFolder();

// Link-layer parts that only remember what the panel gave them and write it back.
class FakeLinkParts : public IPanelLinkParts
{
public:
    void SelectDefaultPort(const QString& usbDriverName) override { UsbDriverName = usbDriverName; }
    void SetInstallerPassword(const QString& code) override { InstallerPassword = code; }
    quint16 PollingErrorCode() const override { return 0; }
    // Note each half of the stop in CallLog (when set) as "stop <name>" and "wait <name>".
    bool RequestPollingStop() override;
    bool WaitPollingStopped() override;
    // "consoleChannel" with "usbDriver", "messageMngr" with "instPwdForComms".
    void ToXmlNode(pugi::xml_node panelNode) const override;
    void FromXmlNode(const pugi::xml_node& panelNode) override;

    QString UsbDriverName;
    QString InstallerPassword;
    QString Name;
    bool RefusesStop = false;
    bool ConfirmsStop = true;
    QStringList* CallLog = nullptr;
};

class PanelTestServices : public ICoreServices, public IPanelServices
{
public:
    PanelTestServices();
    ~PanelTestServices() override;

    const TApplicationConfiguration& AppData() const override { return settings_; }
    const TlanguageMngr& langMngr() const override { return *languages_; }
    TXmlClipboard& AppClipboard() override { return clipboard_; }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

    // 2024-05-06 07:08:09, a wall-clock value.
    QDateTime Now() const override;
    std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const override;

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
    ScopedPanelServices installedPanelServices_;
};

// The link-layer parts of a panel made under PanelTestServices.
const FakeLinkParts& FakeLinkPartsOf(const TQVPanel& panel);
FakeLinkParts& FakeLinkPartsOf(TQVPanel& panel);
