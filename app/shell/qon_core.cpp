/*
 * Owns the single core through a file-local pointer that Create fills once and Free empties, so
 * QONCore() is null outside that span. The constructor builds the language manager, the copy
 * buffer and the panel services, and installs itself, the catalogue and the panel services as the
 * model's global services. It then seeds the shared data folder from the shipped defaults, and
 * only after that reads the wire database and the price list from it. The destructor saves before
 * anything is freed and removes the services in the reverse order. Load and save failures go
 * through Warn, so start-up and shut-down never stop on them.
 */
#include "app/shell/qon_core.h"

#include "app/shell/frm_main.h"
#include "app/shell/shared_data_defaults.h"
#include "common/presentation/message_dialog_presenter.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "panel_link/live/polling_thread.h"
#include "panel_link/message_manager/panel_link_services.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/panel_services.h"
#include "panel_model/panel/qv_panel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QThread>

namespace {
std::unique_ptr<TQONCore> theCore;
} // namespace

TQONCore* QONCore()
{
    return theCore.get();
}

// A second call ignores its arguments, so a core built with one catalogue and port service keeps
// them until Free.
TQONCore& TQONCore::Create(TApplicationConfiguration& AnAppData, const TCfgDb& catalogue, const IPortListService& ports)
{
    if (!theCore)
        theCore.reset(new TQONCore(AnAppData, catalogue, ports));
    return *theCore;
}

void TQONCore::Free()
{
    theCore.reset();
}

TQONCore::TQONCore(TApplicationConfiguration& AnAppData, const TCfgDb& catalogue, const IPortListService& ports)
    : FAppData(AnAppData)
{
    // Built first because every Warn below translates its headline through this manager.
    FlangMngr = std::make_unique<TlanguageMngr>(FAppData.config.exeFolderPath + QStringLiteral("language"),
                                                QStringLiteral("ENGLISH"), FAppData.config.Language,
                                                QStringLiteral("ln1"));
    FAppClipboard = std::make_unique<TXmlClipboard>();
    FPanelServices = std::make_unique<TPanelLinkServices>(ports);
    // Installed before the seeding and loading below, so they are in place for the rest of
    // start-up.
    SetCoreServices(this);
    SetCfgDb(&catalogue);
    SetPanelServices(FPanelServices.get());

    QThread* thread = QThread::currentThread();
    thread->setObjectName(QCoreApplication::instance() != nullptr && thread == QCoreApplication::instance()->thread()
                              ? QStringLiteral("Main Thread")
                              : QStringLiteral("Qon Core Thread"));
    // Seeding comes before loading: on a first run the folder holds no wire database or price list
    // until the defaults are copied in. Each name that could not be copied gets its own warning.
    for (const QString& name : SeedSharedDataFolder(FAppData.config.exeFolderPath, FAppData.config.CommonAppDataPath))
        Warn(QStringLiteral("Unable to copy a default into the shared data folder"), name);
    LoadWireDb();
    LoadPriceList();
}

TQONCore::~TQONCore()
{
    // Each save is caught on its own, so a settings file that cannot be written still lets the
    // wire database be saved and the teardown finish.
    try {
        FAppData.saveToIni();
    } catch (const QvException& error) {
        Warn(QStringLiteral("Unable to save the settings file"), error.text());
    }
    SaveWireDb();
    FAppClipboard.reset();
    // The installations are destroyed while the panel services, the catalogue and the core
    // services are still installed. The language manager goes last because the saves above may
    // still warn through it.
    FInstallations.clear();
    SetPanelServices(nullptr);
    SetCfgDb(nullptr);
    SetCoreServices(nullptr);
    FlangMngr.reset();
}

QString TQONCore::WireDbFilePath() const
{
    return FAppData.config.CommonAppDataPath + kWireDbFileName;
}

QString TQONCore::PriceListFilePath() const
{
    return FAppData.config.CommonAppDataPath + kPriceListFileName;
}

void TQONCore::SetFlagBusy(bool busy)
{
    // The cursor is pushed or restored only when the flag changes, so repeated calls with the same
    // value keep the override stack balanced. The flag itself is stored even before the main
    // window is known.
    const bool changed = busy != FFlagBusy;
    FFlagBusy = busy;
    if (FMainForm == nullptr)
        return;
    if (changed && busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (changed)
        QGuiApplication::restoreOverrideCursor();
    FMainForm->RefreshBusyState();
}

TQVInstallation* TQONCore::CurrentInstallation() const
{
    // Covers the -1 of no active tab and any index left behind after installations were removed.
    if (FCurrentInstallIdx < 0 || FCurrentInstallIdx >= static_cast<int>(FInstallations.size()))
        return nullptr;
    return FInstallations[static_cast<std::size_t>(FCurrentInstallIdx)].get();
}

int TQONCore::GetNumberOfActiveTealTimeConnections() const
{
    int running = 0;
    for (const auto& installation : FInstallations) {
        for (int i = 0; i < installation->PanelsCount(); ++i) {
            const TQVPanel* panel = installation->PanelsByIdx(i);
            // Counts panels, not installations: two real-time panels in one installation give 2.
            // Null entries are skipped.
            if (panel != nullptr && PanelLinkParts(*panel).PollerThread().ThreadStatus() == tsRUNNING)
                ++running;
        }
    }
    return running;
}

const TWire* TQONCore::GetBestWireinDbForResValue(double resistance_Ohm_Km) const
{
    return BestWireForResistance(FWireDb, resistance_Ohm_Km);
}

void TQONCore::ImportLegacyWireDB(const QString& fileName)
{
    ImportLegacyWireFile(fileName, FWireDb);
}

QString TQONCore::ListSeparator()
{
    // In such locales a comma would clash with decimals written as 1,5, so ";" separates the
    // fields there.
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
}

void TQONCore::LoadWireDb()
{
    try {
        FWireDb = ReadWireDbFile(WireDbFilePath());
    } catch (const QvException& error) {
        // The list is emptied so that a partly read database is not kept; the warning names the
        // file and the reader's reason.
        FWireDb.clear();
        Warn(QStringLiteral("The wire database is damaged and was not loaded"),
             WireDbFilePath() + u'\n' + error.text());
    }
}

void TQONCore::SaveWireDb()
{
    try {
        WriteWireDbFile(WireDbFilePath(), FWireDb, FAppData.config.Ver, FAppData.config.Iso3166CountryCode);
    } catch (const QvException& error) {
        Warn(QStringLiteral("Unable to save the wire database"), error.text());
    }
}

void TQONCore::LoadPriceList()
{
    try {
        FPriceList = ReadPriceListFile(PriceListFilePath(), FAppData.config.Iso3166CountryCode);
    } catch (const QvException& error) {
        // A fresh TPriceList has no products, a null date and empty market texts, the same as a
        // missing file.
        FPriceList = TPriceList();
        Warn(QStringLiteral("The price list is damaged and was not loaded"), PriceListFilePath() + u'\n' + error.text());
    }
}

QList<const TProductsListElement*> TQONCore::PriceList() const
{
    QList<const TProductsListElement*> products;
    // The pointers stay owned by FPriceList, so callers must not keep them past the core's life.
    products.reserve(static_cast<qsizetype>(FPriceList.products.size()));
    for (const auto& product : FPriceList.products)
        products.append(product.get());
    return products;
}

void TQONCore::Warn(const QString& english, const QString& detail) const
{
    // Without a presenter the warning is dropped, so loading and saving go on without waiting for
    // a user answer.
    if (MessageDialogPresenter() == nullptr)
        return;
    const TlanguageMngr* language = FlangMngr.get();
    // Only the English headline is translated; the detail, a file path or an exception text, is
    // appended unchanged after a line break.
    TranslatedMessageDlg(MsgDlgType::Warning, Tr(language, "Warning"), Tr(language, english) + u'\n' + detail, {MsgDlgBtn::OK}, MsgDlgBtn::OK, language);
}
