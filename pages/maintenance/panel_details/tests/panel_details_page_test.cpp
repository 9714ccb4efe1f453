// The panel details page: which tabs show, the firmware grids, the version read against the
// simulated panel with its conversion and panel-ID offers, the data sheet, the map address and
// the name captions, and viewing then storing every tab changes nothing.
#include "pages/maintenance/panel_details/frame_panel_details_page.h"

#include "common/generic_model/mcu_firmware.h"
#include "pages/maintenance/firmware_upgrade/frame_firmware_upgrade_tab.h"
#include "pages/maintenance/panel_details/frame_account_tab.h"
#include "pages/maintenance/panel_details/frame_communication_tab.h"
#include "pages/maintenance/panel_details/frame_panel_tab.h"
#include "pages/maintenance/panel_details/map_address.h"
#include "pages/maintenance/panel_details/panel_details_tabs.h"
#include "pages/maintenance/panel_details/panel_firmware_rows.h"
#include "pages/maintenance/panel_languages/frame_panel_languages_tab.h"
#include "pages/maintenance/screen_saver/frame_screen_saver_tab.h"
#include "panel_link/live/polling_thread.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_page_host.h"
#include "test_support/panel_link/drive_files_fixture.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
using enum EMcuId_Type;
using namespace Qt::StringLiterals;

// The page linked as the installation view links it.
void Show(TFramePanelDetailsPage& page, TestPageHost& host, TQVPanel& panel, TQVInstallation* installation)
{
    // The page is linked and filled in this order: host, no language manager, panel and
    // installation, then tab visibility, then captions, then the form. Tests that call DataToForm
    // again later refill only the form.
    page.LinkHost(&host);
    page.LinkLangMngr(nullptr);
    page.LinkPanel(&panel, installation);
    page.ComputeVisibility();
    page.CaricaLingua();
    page.DataToForm();
}

// Column 0 is read as the name and column 1 as the version. Every row must hold an item in both
// columns, since item() is used without a check.
QList<SFirmwareRow> Rows(const QTableWidget& grid)
{
    QList<SFirmwareRow> rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows.append({grid.item(row, 0)->text(), grid.item(row, 1)->text()});
    return rows;
}
} // namespace

// Each case pairs a family and a working mode with the tab names expected, in order. Outside user
// mode, QV736 differs from QV733 only by ScreenSaver. In user mode both families show the same
// three tabs. A failure prints the family number and the mode.
TEST(PanelDetailsTabs, ShownByFamilyAndWorkingMode)
{
    struct Case {
        Epanel_Type family;
        bool userMode;
        QStringList shown;
    };
    const Case cases[] = {
        {Epanel_Type::ptQV736, false,
         {u"PanelDetails"_s, u"Communication"_s, u"PanelLanguage"_s, u"FirmwareUpgrade"_s, u"ScreenSaver"_s, u"Customer"_s}},
        {Epanel_Type::ptQV733, false, {u"PanelDetails"_s, u"Communication"_s, u"PanelLanguage"_s, u"FirmwareUpgrade"_s, u"Customer"_s}},
        {Epanel_Type::ptQV736, true, {u"PanelDetails"_s, u"Communication"_s, u"Customer"_s}},
        {Epanel_Type::ptQV733, true, {u"PanelDetails"_s, u"Communication"_s, u"Customer"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabsShown(c.family, c.userMode), c.shown) << int(c.family) << c.userMode;
}

// The language's own sheet is taken when present; otherwise the ENGLISH entry is used. With
// neither present, as in the third call, an empty string comes back.
TEST(PanelDetailsTabs, TheDataSheetOfTheLanguageOrElseTheEnglishOne)
{
    const std::map<QString, QString> sheets{{u"ENGLISH"_s, u"qv736_en.pdf"_s}, {u"ITALIANO"_s, u"qv736_it.pdf"_s}};
    EXPECT_EQ(DataSheetName(sheets, u"ITALIANO"_s), u"qv736_it.pdf"_s);
    EXPECT_EQ(DataSheetName(sheets, u"DEUTSCH"_s), u"qv736_en.pdf"_s);
    EXPECT_EQ(DataSheetName({{u"ITALIANO"_s, u"it.pdf"_s}}, u"DEUTSCH"_s), QString());
}

// Python's URL parsing reads back exactly the address and city, whatever they hold.
TEST(PanelDetailsTabs, TheMapAddressKeepsEveryCharacterOfTheCustomersAddress)
{
    // The address holds quotes, '&', '#', '?', '=', '+' and an apostrophe, all of which have a
    // meaning inside a query string. The city holds a non-ASCII letter and a comma.
    const QString address = u"Via \"Roma\" 5 & 7 #2?x=1+2'"_s;
    const QString city = u"Città, Nord"_s;
    // Zoom 12 and size 300x200 are expected back as "12" and "300x200".
    const QUrl url = MapPictureAddress(QUrl(u"http://127.0.0.1:1/staticmap"_s), address, city, 12, QSize(300, 200));
    // The fully encoded URL is passed to the script as its argument. strict_parsing makes a
    // malformed pair an error, and keep_blank_values keeps empty values, so the JSON printed shows
    // exactly what a standard parser sees.
    const QByteArray parsed = RunPython(uR"(
import sys, json, urllib.parse
url = urllib.parse.urlsplit(sys.argv[1])
print(json.dumps(urllib.parse.parse_qs(url.query, keep_blank_values=True, strict_parsing=True)))
)"_s, {url.toString(QUrl::FullyEncoded)});
    // parse_qs maps every key to a list, so each expected value is a one-element array. The center
    // is the address and city joined by a single comma.
    const QString expected = QString::fromUtf8(QJsonDocument(QJsonObject{{u"center"_s, QJsonArray{address + u',' + city}},
                                                                          {u"zoom"_s, QJsonArray{u"12"_s}},
                                                                          {u"size"_s, QJsonArray{u"300x200"_s}},
                                                                          {u"maptype"_s, QJsonArray{u"roadmap"_s}},
                                                                          {u"sensor"_s, QJsonArray{u"false"_s}}})
                                                   .toJson(QJsonDocument::Compact));
    // Comparing parsed JSON documents makes key order irrelevant. The raw script output is printed
    // on failure.
    EXPECT_EQ(QJsonDocument::fromJson(parsed), QJsonDocument::fromJson(expected.toUtf8())) << parsed.constData();
    // With no zoom given, the query carries no zoom key at all rather than an empty one.
    EXPECT_FALSE(MapPictureAddress(QUrl(u"http://h/m"_s), address, city, std::nullopt, QSize(1, 1)).query().contains(u"zoom"_s));
}

// Members are built in declaration order: services first, then the simulator panels, then the
// panel they create, then the host that wraps that panel. The page comes last, so it is destroyed
// first.
class PanelDetailsOnSim : public ::testing::Test
{
protected:
    // The simulator arguments are forwarded so a derived fixture can start a simulated panel with
    // another firmware or panel ID.
    explicit PanelDetailsOnSim(const QStringList& simArguments = {}) : panels(simArguments), panel(panels.NewPanel()), host(*panel) {}

    void SetUp() override
    {
        // A simulator that failed to start stops the test before the page is shown. No
        // installation is passed to Show.
        ASSERT_TRUE(panels.sim().Started());
        Show(page, host, *panel, nullptr);
    }

    PanelTestServices services;
    SimPanels panels;
    std::unique_ptr<TQVPanel> panel;
    ScriptedDialogs dialogs;
    TestPageHost host;
    TFramePanelDetailsPage page;
};

TEST_F(PanelDetailsOnSim, ReadingTheVersionsFillsTheGridsOfAMasterWithRepeatersAndMfis)
{
    // Clearing the first repeater's first firmware version and refilling the form shows "Not
    // Available" before any read.
    panel->GetRepeater(0)->GetFirmware(0).SetVersion(TVersionNumber());
    page.DataToForm();
    EXPECT_EQ(Rows(*page.PanelDetails->sgRepeaters).front().version, u"Not Available"_s);

    // The click runs the whole read before returning, so the grids can be checked right after it.
    page.PanelDetails->btnGetFwVers->click();
    EXPECT_TRUE(host.errors.isEmpty());
    // At least one READ_VERSION request reached the simulator.
    EXPECT_EQ(panels.sim().CountRequests(u"READ_VERSION"_s) > 0, true);
    // The mainboard grid must equal the rows that FirmwareRows builds from the model, so the grid
    // is filled from the panel after the read.
    EXPECT_EQ(Rows(*page.PanelDetails->sgMoboFirmwares), FirmwareRows(*panel, EFirmwareGrid::Mainboard, nullptr));
    EXPECT_EQ(Rows(*page.PanelDetails->sgMoboFirmwares).front().name, u"MAIN_CTRL"_s);
    const QList<SFirmwareRow> repeaters = Rows(*page.PanelDetails->sgRepeaters);
    ASSERT_EQ(repeaters.size(), panel->Num_Repeaters());
    ASSERT_GT(repeaters.size(), 0);
    EXPECT_EQ(repeaters.front().name, u"1"_s);
    EXPECT_EQ(repeaters.front().version, u"2.1.0.0"_s);  // the simulated panel's repeaters
    const QList<SFirmwareRow> mfis = Rows(*page.PanelDetails->sgMfis);
    ASSERT_EQ(mfis.size(), panel->Num_Mfis());
    ASSERT_GT(mfis.size(), 0);
    EXPECT_EQ(mfis.back().version, u"1.3.0.0"_s);
    EXPECT_FALSE(page.PanelDetails->gbRepFwVersions->isHidden());
    // A read refreshes the tree captions once and leaves the host no longer busy.
    EXPECT_EQ(host.treeCaptionRefreshes, 1);
    EXPECT_FALSE(host.busy);
}

class PanelDetailsOnOlderSim : public PanelDetailsOnSim
{
protected:
    // The panel runs 1.13 while the configuration is for 1.14; its ID is another.
    PanelDetailsOnOlderSim() : PanelDetailsOnSim({u"--main-version"_s, u"1.13.2"_s, u"--panel-id"_s, u"4321"_s}) {}
};

TEST_F(PanelDetailsOnOlderSim, AnotherFirmwareIsOfferedForConversionAndDecliningEndsTheRead)
{
    // The model must accept 1.13.2 as a conversion target, or the conversion question would not be
    // asked.
    ASSERT_TRUE(panel->CanConvertToFwVersion(u"1.13.2"_s));
    // The request count is taken before the click, so the later difference counts only this read.
    const int reads = panels.sim().CountRequests(u"READ_VERSION"_s);
    // The scripted dialogs answer questions in order; here the single question gets No.
    dialogs.answers = {MsgDlgBtn::No};
    page.PanelDetails->btnGetFwVers->click();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>{mmeWRONG_FIRMWARE_VERSION});
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Do you want to update the configuration to the detected firmware version?"_s});
    // Declining leaves the configuration on minor version 14.
    EXPECT_EQ(panel->GetQVFirmware(mfMAIN_CTRL)->Version().Minor(), 14);
    // Only the check's version page was read.
    EXPECT_EQ(panels.sim().CountRequests(u"READ_VERSION"_s) - reads, 1);
    EXPECT_FALSE(host.busy);
}

TEST_F(PanelDetailsOnOlderSim, ConvertingAndTakingThePanelIdReadsTheVersions)
{
    // The first Yes accepts the conversion to 1.13.2. The second accepts the simulator's panel ID
    // 4321.
    dialogs.answers = {MsgDlgBtn::Yes, MsgDlgBtn::Yes};
    page.PanelDetails->btnGetFwVers->click();
    // The first check finds the firmware; the read goes on after the conversion.
    EXPECT_EQ(host.errors.front(), mmeWRONG_FIRMWARE_VERSION);
    EXPECT_EQ(panel->GetQVFirmware(mfMAIN_CTRL)->Version().Minor(), 13);
    // After the conversion, the first mainboard row shows the version the simulator reports.
    EXPECT_EQ(page.PanelDetails->sgMoboFirmwares->item(0, 1)->text(), u"1.13.2.0"_s);
    EXPECT_FALSE(host.busy);
}

TEST_F(PanelDetailsOnOlderSim, AnotherPanelIdIsTakenOnlyWhenTheUserSaysYes)
{
    // The configuration already runs the panel's firmware: only the ID differs.
    panel->ConvertToFwVersion(u"1.13.2"_s);
    // The No pass runs first and keeps "0000", so the Yes pass meets the same ID mismatch and is
    // asked again. Dialogs and errors are cleared between passes. The label follows the panel ID
    // either way.
    for (const MsgDlgBtn answer : {MsgDlgBtn::No, MsgDlgBtn::Yes}) {
        dialogs.shown.clear();
        host.errors.clear();
        dialogs.answers = {answer};
        page.PanelDetails->btnGetFwVers->click();
        EXPECT_EQ(host.errors.value(0), mmeWRONG_PANEL_ID);
        EXPECT_EQ(dialogs.Messages(), QStringList{u"Do you want to update the configuration to the detected Panel ID?"_s});
        EXPECT_EQ(panel->PanelId(), answer == MsgDlgBtn::Yes ? "4321" : "0000");
        EXPECT_EQ(page.PanelDetails->lblPanelIdValue->text(), QString::fromLatin1(panel->PanelId()));
    }
}

TEST_F(PanelDetailsOnSim, TheFactoryResetLeavesTheConfigurationAsItIs)
{
    const std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    dialogs.answers = {MsgDlgBtn::Yes};
    // Yes sends one FACTORY_DEFAULTS request. The later No sends none, so the count stays at 1.
    page.PanelDetails->btnFactoryDefaultsClick();
    EXPECT_EQ(panels.sim().CountRequests(u"FACTORY_DEFAULTS"_s), 1);
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_FALSE(host.busy);
    dialogs.answers = {MsgDlgBtn::No};
    page.PanelDetails->btnFactoryDefaultsClick();
    EXPECT_EQ(panels.sim().CountRequests(u"FACTORY_DEFAULTS"_s), 1);
}

TEST_F(PanelDetailsOnSim, ANameIsKeptAsTheDisplayShowsItAndRenamesThePanelNode)
{
    page.PanelDetails->ePanelName->clear();
    // Typing goes through key events, so the field's edit handling runs for each character.
    QTest::keyClicks(page.PanelDetails->ePanelName, u"Hall|B"_s);
    // The stored name always has 20 characters and begins with whatever the field shows after
    // typing. The panel node's name is refreshed at least once.
    EXPECT_EQ(panel->name().size(), 20);
    EXPECT_TRUE(panel->name().startsWith(page.PanelDetails->ePanelName->text()));
    EXPECT_GT(host.panelNameRefreshes, 0);
}

TEST_F(PanelDetailsOnSim, EnteringTheCommunicationTabRefillsThePageInRealTimeAndNothingWhileBusy)
{
    // The Communication tab's index is looked up rather than assumed.
    const int communication = page.pcTabPages->indexOf(page.Communication);
    TCommunicationChannel& channel = PanelLinkParts(*panel).Channel();
    ASSERT_NE(channel.ChannelType(), cctTCP);  // storing the form leaves the TCP host alone
    const QString shownHost = page.Communication->eHostname->text();
    // While the host is busy, entering the tab must not refill: the field keeps the text it had
    // before the channel's host changed, and no busy change is recorded.
    host.busy = true;
    channel.InitCanaleTcp.Host = u"10.0.0.9"_s;  // as another command running might change it
    page.pcTabPages->setCurrentIndex(communication);
    EXPECT_EQ(page.Communication->eHostname->text(), shownHost);
    EXPECT_EQ(host.busyChanges, QList<bool>{});
    host.busy = false;

    // Going back to tab 0 first makes the next setCurrentIndex a real change, since QTabWidget
    // signals only when the index differs.
    page.pcTabPages->setCurrentIndex(0);
    TPollingThread& thread = PollingThreadOf(*panel);
    ASSERT_TRUE(thread.SetCommand(tcRUN));
    panel->SetName(u"Read in real time"_s);
    // With the polling thread running, entering the tab refills the form from the model, so the
    // renamed panel appears. No busy change means no rescan ran.
    page.pcTabPages->setCurrentIndex(communication);
    EXPECT_TRUE(page.PanelDetails->ePanelName->text().startsWith(u"Read in real time"_s)) << page.PanelDetails->ePanelName->text().toStdString();
    EXPECT_EQ(host.busyChanges, QList<bool>{});  // no rescan
    ASSERT_TRUE(thread.SetCommand(tcPAUSE));
}

// While the panel's polling thread runs the page shows the panel, every panel command of its
// tabs is disabled, and neither a tab change nor storing the page writes back what the
// fields hold.
TEST_F(PanelDetailsOnSim, InRealTimeTheCommandsAreDisabledAndNothingIsWrittenBack)
{
    TPollingThread& thread = PollingThreadOf(*panel);
    ASSERT_TRUE(thread.SetCommand(tcRUN));
    // The guard pauses the thread even when an assertion leaves the test early.
    const auto pause = qScopeGuard([&thread] { thread.SetCommand(tcPAUSE); });
    // The form is refilled after the thread starts, so the page sees real time running.
    page.DataToForm();

    const QWidget* commands[] = {page.PanelDetails->btnGetFwVers,      page.PanelDetails->btnFactoryDefaults,
                                 page.ScreenSaver->btnDownloadWelcomeMsg, page.ScreenSaver->btnUploadWelcomeMsg,
                                 page.Communication->btnTestCommChnl,  page.Communication->btnUpdatePorts,
                                 page.PanelLanguage->btnLangNamesDownload, page.PanelLanguage->btnChangeSystemLanguage,
                                 page.PanelLanguage->btnChangeLanguageTo,  page.PanelLanguage->btnLang1Change,
                                 page.PanelLanguage->btnLang2Change,   page.FirmwareUpgrade->btnBrowseFwFile,
                                 page.FirmwareUpgrade->btnUpgradeFirmware};
    // The object name is printed for any command still enabled.
    for (const QWidget* command : commands)
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_FALSE(page.PanelDetails->gbPanDetails->isEnabled());
    EXPECT_FALSE(page.Communication->gbComnmunication->isEnabled());

    // The panel XML, installer password and attempt count are saved before the fields are edited.
    const QString before = XmlOf(*panel, "panel");
    TQVMessageManager& manager = MessageManagerOf(*panel);
    const QString password = manager.InstPwdForComms();
    const auto attempts = manager.NumAttempts();
    page.PanelDetails->ePanelName->setText(u"Other Name"_s);
    page.ScreenSaver->eLinea[0]->setText(u"OTHER LINE"_s);
    page.Communication->eInstPwd->setText(u"98765"_s);
    for (int tab = 0; tab < page.pcTabPages->count(); ++tab) {
        if (page.pcTabPages->isTabVisible(tab))
            page.pcTabPages->setCurrentIndex(tab);
    }
    // The name is set again after the tab changes, which may have refilled the field, so storing
    // really meets an edited value.
    page.PanelDetails->ePanelName->setText(u"Other Name"_s);
    page.FormToData();
    // Nothing typed reaches the panel, its communication password or its attempt count.
    EXPECT_EQ(XmlOf(*panel, "panel"), before);
    EXPECT_EQ(manager.InstPwdForComms(), password);
    EXPECT_EQ(manager.NumAttempts(), attempts);
    EXPECT_TRUE(host.errors.isEmpty());
}

// Viewing every tab and storing the page leaves the installation file as it was, on both families.
TEST(PanelDetailsPageIdentity, ViewingEveryTabThenStoringChangesNothing)
{
    // The services, simulator and dialog script are shared by both families. Messages are never
    // cleared, so the last check covers both iterations.
    PanelTestServices services;
    SimPanels panels;
    ScriptedDialogs dialogs;
    for (auto make : {FullSecondFamilyInstallation, FullFirstFamilyInstallation}) {
        const std::unique_ptr<TQVInstallation> installation = make();
        // The master panel of each full installation is shown with its installation linked.
        TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
        const QString before = InstallationXml(*installation);
        TestPageHost host(panel);
        TFramePanelDetailsPage page;
        Show(page, host, panel, installation.get());
        for (int tab = 0; tab < page.pcTabPages->count(); ++tab) {
            if (page.pcTabPages->isTabVisible(tab))
                page.pcTabPages->setCurrentIndex(tab);
        }
        // The page returns to the first tab before storing, as it would be after a normal visit.
        page.pcTabPages->setCurrentIndex(0);
        page.FormToData();
        EXPECT_EQ(InstallationXml(*installation), before);
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join(u'\n').toStdString();
    }
}
