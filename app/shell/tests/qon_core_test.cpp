// The application core: one core at a time, the services it installs, the busy flag, the wire
// database read at start and written at shut-down.
#include "app/page_framework/panel_operation.h"
#include "app/page_framework/progress_area.h"
#include "app/shell/main_window_operation_host.h"
#include "app/shell/qon_core.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/products_list_element.h"
#include "panel_model/panel/panel_services.h"
#include "test_support/app/console_fixture.h"
#include "test_support/app/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {
// A failed open records a failure and returns from this helper only.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A progress area that shows nothing, so the operation host can run without a window.
class SilentProgress : public IProgressArea
{
public:
    void ResetPb(int) override {}
    void IncrementPb(int, const QString&, const QString&) override {}
    void ShowPb() override {}
    void HidePb() override {}
};
} // namespace

TEST(QonCore, OneCoreInstallsTheServicesUntilFreed)
{
    ScratchConsole console;
    TQONCore& core = console.Core();
    EXPECT_EQ(QONCore(), &core);
    // Asking the console again returns the core that already exists.
    EXPECT_EQ(&console.Core(), &core);  // a second Create returns the same core
    EXPECT_EQ(&CoreServices(), &core);
    EXPECT_EQ(&CfgDb(), &console.catalogue);
    EXPECT_NO_THROW(PanelServices());
    EXPECT_EQ(core.langMngr().CaricaStringa(QStringLiteral("Yes")), QStringLiteral("Yes"));
    EXPECT_FALSE(core.FlagBusy());
    // -1 means that no installation is open.
    EXPECT_EQ(core.CurrentInstallIdx(), -1);
    EXPECT_EQ(core.CurrentInstallation(), nullptr);
    EXPECT_EQ(core.GetNumberOfActiveTealTimeConnections(), 0);

    // After Free the global services are gone, so each accessor raises.
    TQONCore::Free();
    EXPECT_EQ(QONCore(), nullptr);
    EXPECT_THROW(CoreServices(), QvException);
    EXPECT_THROW(CfgDb(), QvException);
    EXPECT_THROW(PanelServices(), QvException);
    EXPECT_NE(&console.Core(), nullptr);  // a fresh core after Free
}

TEST(QonCore, FileCommandOperationRefusesASecondCommandAndClearsTheFlag)
{
    ScratchConsole console;
    TQONCore& core = console.Core();
    SilentProgress progress;
    TMainWindowOperationHost host(core, progress);
    {
        // The first operation takes the busy flag. The second, made while the first lives, is
        // refused, and the flag is cleared only when the block ends and both are destroyed.
        const TPanelOperation outer(host, -1);
        EXPECT_TRUE(outer.Acquired());
        EXPECT_TRUE(core.FlagBusy());
        const TPanelOperation inner(host, -1);
        EXPECT_FALSE(inner.Acquired());
        EXPECT_TRUE(core.FlagBusy());
    }
    EXPECT_FALSE(core.FlagBusy());
}

TEST(QonCore, ShutDownWritesSettingsAndWires)
{
    ScratchConsole console;
    const QString dataFolder = console.DataFolder();
    // Written before the core exists, so the file is read when the core starts.
    WriteFile(dataFolder + kWireDbFileName, "<QONW><wire name=\"kept\" res=\"12\"/></QONW>");
    TQONCore& core = console.Core();
    ASSERT_EQ(core.WireDb().size(), 1u);
    // 12.5 picks "kept", whose 12 is the largest resistance not above 12.5.
    EXPECT_EQ(core.GetBestWireinDbForResValue(12.5)->name(), QStringLiteral("kept"));
    // Free writes the country into the settings file and into the wire file's SwLocalization.
    core.AppDataRw().config.Iso3166CountryCode = 826;
    TQONCore::Free();

    const QSettings ini(console.settings.SettingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Locale/Country")).toInt(), 826);
    QFile wires(dataFolder + kWireDbFileName);
    ASSERT_TRUE(wires.open(QIODevice::ReadOnly));
    const QByteArray text = wires.readAll();
    EXPECT_TRUE(text.contains("SwLocalization=\"826\"")) << text.constData();
    EXPECT_TRUE(text.contains("name=\"kept\"")) << text.constData();
}

TEST(QonCore, DamagedWireDatabaseOrPriceListWarnsAndStartsEmpty)
{
    struct Case {
        QString file;
        QString warning;
    };
    // The same truncated bytes go into each file. Each case starts a new console, so only one file
    // is damaged at a time.
    const Case cases[] = {{kWireDbFileName, QStringLiteral("The wire database is damaged and was not loaded")},
                          {kPriceListFileName, QStringLiteral("The price list is damaged and was not loaded")}};
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        ScratchConsole console;
        WriteFile(console.DataFolder() + c.file, "<QONW><wire");
        TQONCore& core = console.Core();
        EXPECT_TRUE(core.WireDb().empty());
        EXPECT_TRUE(core.PriceList().isEmpty());
        // Exactly one warning box is shown, and starting the core does not fail.
        ASSERT_EQ(dialogs.shown.size(), 1) << c.file.toStdString();
        EXPECT_EQ(dialogs.shown[0].kind, MsgDlgType::Warning);
        EXPECT_TRUE(dialogs.shown[0].message.startsWith(c.warning)) << dialogs.shown[0].message.toStdString();
        TQONCore::Free();
        QFile file(console.DataFolder() + c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The wire database is empty at Free, so nothing is written and the damaged bytes stay in
        // place.
        EXPECT_EQ(file.readAll(), QByteArray("<QONW><wire"));  // left for the user to look at
    }
}

TEST(QonCore, PriceListOfTheConfiguredCountry)
{
    ScratchConsole console;
    // Only product A (market 380) is kept, for the console's configured country, which the checks
    // show as Italy.
    WriteFile(console.DataFolder() + kPriceListFileName,
              "<pl defined_mkts=\"380,\" date_d=\"1\" date_m=\"2\" date_y=\"2026\"><p code=\"A\"><mkts>380</mkts></p>"
              "<p code=\"B\"><mkts>826</mkts></p></pl>");
    const TQONCore& core = console.Core();
    ASSERT_EQ(core.PriceList().size(), 1);
    EXPECT_EQ(core.PriceList()[0]->name(), QStringLiteral("A"));
    EXPECT_EQ(core.PriceListCountry(), QStringLiteral("Italy"));
    EXPECT_EQ(core.PriceListDate(), QDate(2026, 2, 1));
    EXPECT_EQ(core.PriceListMkts(), QStringLiteral("380,"));
}

TEST(QonCore, FailedSavesAtShutDownAreReportedAndTheTeardownFinishes)
{
    ScriptedDialogs dialogs;
    ScratchConsole console;
    TQONCore& core = console.Core();
    // Without a wire, an empty list writes nothing at shut-down and the second box would not
    // appear.
    core.WireDb().push_back(std::make_unique<TWire>(QStringLiteral("w")));
    // The data folder is a file: neither the settings nor the wire database can be written.
    // (A file in place of a folder stops even root, who ignores folder permissions.)
    const QString dataFolder = console.DataFolder();
    ASSERT_TRUE(QDir(dataFolder).removeRecursively());
    // chopped(1) drops the trailing separator, so the file takes the data folder's own name.
    WriteFile(dataFolder.chopped(1), "not a folder");
    TQONCore::Free();
    EXPECT_EQ(QONCore(), nullptr);
    EXPECT_THROW(CoreServices(), QvException);
    // The settings are saved before the wires, and a failure in the first does not stop the
    // second.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[0].message.startsWith(QStringLiteral("Unable to save the settings file")));
    EXPECT_TRUE(dialogs.shown[1].message.startsWith(QStringLiteral("Unable to save the wire database")));
}

TEST(QonCore, StartFillsTheSharedDataFolderWithMissingDefaultsAndKeepsTheUsersFiles)
{
    ScratchConsole console;
    const QString dataFolder = console.DataFolder();
    // A default file shipped with the program, expected to be copied into the data folder at
    // start.
    const QString shipped = console.settings.config.exeFolderPath + QStringLiteral("resources/defaults/QV736.fr3");
    ASSERT_TRUE(QFile::exists(shipped));
    console.Core();
    QFile seeded(dataFolder + QStringLiteral("QV736.fr3"));
    QFile original(shipped);
    ASSERT_TRUE(seeded.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(seeded.readAll(), original.readAll());
    seeded.close();
    TQONCore::Free();

    // On the next start, a file already in the data folder is kept as the user left it.
    WriteFile(dataFolder + QStringLiteral("QV736.fr3"), "the user's own");
    console.Core();
    ASSERT_TRUE(seeded.open(QIODevice::ReadOnly));
    EXPECT_EQ(seeded.readAll(), QByteArray("the user's own"));
}
