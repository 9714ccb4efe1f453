#pragma once
// The application core: the program's working state for the life of the process — settings,
// language manager, open installations with the current one, the XML copy buffer, the busy
// flag that keeps user commands from overlapping, the main window, the wire database and the
// price list. Built once at start-up and reached through QONCore(); while it exists it is the
// model's core services and it installs the catalogue and the panel services (the link
// layer's channels, message managers and polling threads for every new panel).
//
// Used from the GUI thread only.
#include "app/shell/price_list_file.h"
#include "app/shell/wire_db_file.h"
#include "common/settings/core_services.h"
#include "common/text/language_mngr.h"
#include "common/xml/xml_clipboard.h"

#include <QString>
#include <memory>
#include <vector>

class IPortListService;
class TApplicationConfiguration;
class TCfgDb;
class TPanelLinkServices;
class TQVInstallation;
class TfrmMain;

using TInstallationList = std::vector<std::unique_ptr<TQVInstallation>>;

class TQONCore : public ICoreServices
{
public:
    // Builds the one core when none exists and returns it; a second call returns the existing
    // core unchanged. The settings and the catalogue are not owned and must outlive the core;
    // new panels find their ports through `ports`. A damaged wire database or price list is
    // reported and left out (the list stays empty). Throws QvException when the default
    // language cannot be loaded.
    static TQONCore& Create(TApplicationConfiguration& AnAppData, const TCfgDb& catalogue,
                            const IPortListService& ports);
    // Frees the core (see the destructor); Create afterwards builds a fresh one.
    static void Free();

    // Saves the settings and the wire database (a failure of either is reported and the
    // teardown goes on), then frees the copy buffer, the open installations, the language
    // manager and the lists, and removes the services it installed.
    ~TQONCore() override;
    TQONCore(const TQONCore&) = delete;
    TQONCore& operator=(const TQONCore&) = delete;

    // ICoreServices
    const TApplicationConfiguration& AppData() const override { return FAppData; }
    const TlanguageMngr& langMngr() const override { return *FlangMngr; }
    TXmlClipboard& AppClipboard() override { return *FAppClipboard; }
    QList<const TProductsListElement*> PriceList() const override;

    TApplicationConfiguration& AppDataRw() { return FAppData; }
    TlanguageMngr& langMngrRw() { return *FlangMngr; }

    // The open installations, one per tab of the main window, in tab order.
    TInstallationList& Installations() { return FInstallations; }
    const TInstallationList& Installations() const { return FInstallations; }
    // The index of the active tab's installation; -1 when none.
    int CurrentInstallIdx() const { return FCurrentInstallIdx; }
    void SetCurrentInstallIdx(int index) { FCurrentInstallIdx = index; }
    // The installation at the current index; nullptr when the index is outside the list.
    TQVInstallation* CurrentInstallation() const;
    // The panels of all open installations whose polling thread runs (real time is on).
    int GetNumberOfActiveTealTimeConnections() const;

    // Setting the flag, once the main window is known, shows the hourglass while busy and
    // refreshes the enabling of the window's menus and of the views' buttons.
    bool FlagBusy() const { return FFlagBusy; }
    void SetFlagBusy(bool busy);

    TfrmMain* MainForm() const { return FMainForm; }
    void SetMainForm(TfrmMain* mainForm) { FMainForm = mainForm; }

    TWireList& WireDb() { return FWireDb; }
    const TWire* GetBestWireinDbForResValue(double resistance_Ohm_Km) const;
    // Appends the wires of a legacy wire file; raises a QvException on a read error.
    void ImportLegacyWireDB(const QString& fileName);

    QDate PriceListDate() const { return FPriceList.date; }
    QString PriceListMkts() const { return FPriceList.markets; }
    QString PriceListCountry() const { return FPriceList.country; }

    QString WireDbFilePath() const;
    QString PriceListFilePath() const;

    // The user's list separator for comma-separated exports: ";" where the decimal separator
    // is a comma, "," otherwise.
    static QString ListSeparator();

private:
    TQONCore(TApplicationConfiguration& AnAppData, const TCfgDb& catalogue, const IPortListService& ports);
    void LoadWireDb();
    void SaveWireDb();
    void LoadPriceList();
    // A warning box when a presenter is installed (start-up and shut-down must go on).
    void Warn(const QString& english, const QString& detail) const;

    TApplicationConfiguration& FAppData;
    std::unique_ptr<TXmlClipboard> FAppClipboard;
    std::unique_ptr<TlanguageMngr> FlangMngr;
    TInstallationList FInstallations;
    int FCurrentInstallIdx = -1;
    bool FFlagBusy = false;
    TfrmMain* FMainForm = nullptr;
    TWireList FWireDb;
    TPriceList FPriceList;
    std::unique_ptr<TPanelLinkServices> FPanelServices;
};

// The program's core; null before start-up built it and after shut-down freed it.
TQONCore* QONCore();
