// Start-up and shut-down: one copy per user, the catalogue check, the first-run country dialog,
// and the main window with its settings written at shut-down.
#include "app/shell/console_session.h"
#include "app/shell/frm_country_code.h"
#include "app/shell/frm_main.h"
#include "app/shell/qon_core.h"
#include "app/shell/single_instance.h"
#include "app/shell/visual_style.h"
#include "test_support/app/console_fixture.h"
#include "test_support/app/gui_test_support.h"
#include "test_support/app/scripted_dialogs.h"

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QNetworkProxy>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// The start-up of a console in scratch folders; the map service is a closed loopback port.
struct ScratchStartup {
    // The system proxy is switched off so the map request goes straight to port 9 on the loopback
    // address and fails there, instead of reaching a proxy.
    ScratchStartup()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        startup.programPath = RuntimeDir() + QStringLiteral("/quorvanta-console");
        // Settings, lists and documents all land in one temporary folder and the lock in another,
        // so each test starts as a first run and no two tests collide.
        startup.dataRoot = data.path();
        startup.documentsFolder = data.path();
        startup.lockFolder = lock.path();
        startup.mapService = QUrl(QStringLiteral("http://127.0.0.1:9/staticmap"));
        startup.ports = &ports;
    }
    // Writes a settings file with the country, as an earlier run would have left it.
    void StoreCountry(int country) const
    {
        // Writing this file under dataRoot before the session starts makes the run look like a
        // later one.
        QSettings ini(data.filePath(QStringLiteral("QuorVanta/QuorVanta_Console/quorvanta-console.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Locale/Country"), country);
    }
    QTemporaryDir data;
    QTemporaryDir lock;
    NoPorts ports;
    ConsoleStartup startup;
};
} // namespace

TEST(ConsoleSession, SecondCopyEndsWithApplicationAlreadyRunning)
{
    ScriptedDialogs dialogs;
    ScratchStartup scratch;
    // Holding the lock here plays the part of a copy already running with the same lock folder.
    const TSingleInstance first(scratch.startup.lockFolder);
    ASSERT_TRUE(first.Acquired());
    TConsoleSession second(scratch.startup);
    // Start fails before the core is built, so QONCore() stays null.
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("Application Already Running")});
    EXPECT_EQ(second.MainForm(), nullptr);
    EXPECT_EQ(QONCore(), nullptr);
}

TEST(ConsoleSession, MissingOrUnreadableCatalogueEndsBeforeAnyWindow)
{
    struct Case {
        const char* name;
        QByteArray content;  // of resources/Configurations.dat; empty: no such file
    };
    // qCompress puts a four-byte length in front of the data; dropping it leaves a bare zlib
    // stream that decompresses to nothing, a third kind of unusable catalogue.
    const Case cases[] = {{"missing", {}}, {"not zlib", "not a catalogue"}, {"empty stream", qCompress(QByteArray()).mid(4)}};
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        ScratchStartup scratch;
        QTemporaryDir programFolder;
        scratch.startup.programPath = programFolder.filePath(QStringLiteral("quorvanta-console"));
        // An empty content means the file is not written at all, so the program folder has no
        // resources.
        if (!c.content.isEmpty()) {
            ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("resources")));
            QFile catalogue(programFolder.filePath(QStringLiteral("resources/Configurations.dat")));
            ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
            catalogue.write(c.content);
        }
        TConsoleSession session(scratch.startup);
        EXPECT_FALSE(session.Start()) << c.name;
        EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("Critical: Configurations.dat not found.")}) << c.name;
        EXPECT_TRUE(dialogs.formsShown.isEmpty()) << c.name;
        EXPECT_EQ(session.MainForm(), nullptr) << c.name;
        EXPECT_EQ(QONCore(), nullptr) << c.name;
    }
}

TEST(ConsoleSession, FirstRunAsksTheCountryThenShowsTheMainWindowAndStoresItAtShutDown)
{
    ScriptedDialogs dialogs;
    ScratchStartup scratch;
    // The scripted dialog picks the first country in the list and confirms, as a user would on a
    // first run.
    dialogs.forms.push_back([](QDialog& dialog) {
        auto& country = dynamic_cast<TFrmCountryCode&>(dialog);
        country.lvCountries->setCurrentItem(country.lvCountries->topLevelItem(0));
        country.tbtnOk->click();
        return country.result();
    });
    QString settingsFile;
    {
        TConsoleSession session(scratch.startup);
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(dialogs.formsShown, QStringList{QStringLiteral("TFrmCountryCode")});
        ASSERT_NE(session.MainForm(), nullptr);
        EXPECT_TRUE(session.MainForm()->isVisible());
        EXPECT_EQ(session.MainForm()->windowTitle(), QStringLiteral("QuorVanta Console v") + QONCore()->AppData().config.Ver);
        EXPECT_EQ(QONCore()->MainForm(), session.MainForm());
        EXPECT_FALSE(session.MainForm()->Image1->pixmap().isNull());
        settingsFile = QONCore()->AppData().SettingsFilePath();
    }
    // Leaving the scope ends the session, which frees the core and writes the settings; the file
    // is read back only afterwards.
    EXPECT_EQ(QONCore(), nullptr);
    const QSettings ini(settingsFile, QSettings::IniFormat);
    // The first entry of the country list stores code 4.
    EXPECT_EQ(ini.value(QStringLiteral("Locale/Country")).toInt(), 4);
}

TEST(ConsoleSession, StoredCountryNeverShowsTheCountryDialog)
{
    ScriptedDialogs dialogs;
    ScratchStartup scratch;
    // A stored country marks the run as a later one, so start-up shows no dialog and no message.
    scratch.StoreCountry(380);
    TConsoleSession session(scratch.startup);
    ASSERT_TRUE(session.Start());
    EXPECT_TRUE(dialogs.formsShown.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST(ConsoleSession, DamagedListsAndABadTooltipSettingAreWarnedAndStartUpGoesOn)
{
    ScriptedDialogs dialogs;
    ScratchStartup scratch;
    scratch.StoreCountry(380);
    {
        QSettings ini(scratch.data.filePath(QStringLiteral("QuorVanta/QuorVanta_Console/quorvanta-console.ini")), QSettings::IniFormat);
        // A tooltip duration that is not a number gives the third warning and falls back to 1000
        // ms.
        ini.setValue(QStringLiteral("Appearence/Tooltips"), QStringLiteral("soon"));
    }
    for (const char* name : {"dbw.qonw", "pl.qvpl"}) {
        QFile damaged(scratch.data.filePath(QStringLiteral("QuorVanta/QuorVanta_Console/") + QLatin1String(name)));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // Truncated XML makes both readers throw.
        damaged.write("<QONW><wire");
    }
    TConsoleSession session(scratch.startup);
    ASSERT_TRUE(session.Start());
    ASSERT_NE(session.MainForm(), nullptr);
    EXPECT_TRUE(session.MainForm()->isVisible());
    const QStringList messages = dialogs.Messages();
    // The order follows start-up: the core loads the wire database before the price list, and the
    // tooltip setting is checked after both.
    ASSERT_EQ(messages.size(), 3) << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The wire database is damaged and was not loaded")));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("The price list is damaged and was not loaded")));
    EXPECT_EQ(messages[2], QStringLiteral("The Tooltips duration in the settings is not a number [soon]: 1000 ms is used."));
    // Both lists are left empty rather than partly read.
    EXPECT_TRUE(QONCore()->WireDb().empty());
    EXPECT_TRUE(QONCore()->PriceList().isEmpty());
}

TEST(ConsoleSession, AStoredStyleThatCannotBeSetLeavesTheDefaultLookAndStaysStored)
{
    ScriptedDialogs dialogs;
    ScratchStartup scratch;
    scratch.StoreCountry(380);
    const QString settingsFile = scratch.data.filePath(QStringLiteral("QuorVanta/QuorVanta_Console/quorvanta-console.ini"));
    QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("Appearence/Style"), QStringLiteral("Carbon Glass"));
    {
        TConsoleSession session(scratch.startup);
        ASSERT_TRUE(session.Start());
        // The style that cannot be set only gives a warning; the default style stays active.
        EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("Style 'Carbon Glass' not found")});
        EXPECT_EQ(ActiveStyleName(), kDefaultStyleName);
    }
    // Shut-down writes the settings but keeps the stored style name instead of replacing it with
    // the default in use.
    EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("Appearence/Style")).toString(),
              QStringLiteral("Carbon Glass"));
}
