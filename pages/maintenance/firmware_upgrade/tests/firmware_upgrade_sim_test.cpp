// The firmware upgrade tab against the simulated panel on its pty: Browse reads the versions and
// lists the package, Upgrade flashes the main controller through bridge mode, waits for the
// restart and reports; the failure paths end with their own texts.
#include "pages/maintenance/firmware_upgrade/tests/firmware_upgrade_fixture.h"

#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/scripted_poller.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
using enum EMcuId_Type;
// Caption of the main controller's row in both lists; Tick takes it to tick that row.
const QString kMain = QStringLiteral("MAIN_CTRL");
// The last message of a run that flashed and then read the new versions back from the panel.
const QString kDone = QStringLiteral("Firmware Upgrade completed successfully");

// Column-0 texts of the list's top-level rows in display order, so a whole list can be compared
// with one QStringList.
QStringList Captions(const QTreeWidget& list)
{
    QStringList captions;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        captions << list.topLevelItem(i)->text(0);
    return captions;
}
} // namespace

TEST_F(FirmwareUpgradeTab, BrowseListsTheVersionsAndWhatThePackageUpgrades)
{
    EXPECT_TRUE(tab.btnUpgradeFirmware->isHidden());
    const QString path = Package(QStringLiteral("a.bin"), {{mfMAIN_CTRL, RandomBytes(1000, 1), {1, 14, 7, 1}},
                                                            {mfLOOP_CTRL, RandomBytes(32768, 2), {4, 0, 0, 0}}});
    Browse(path);
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].caption, QStringLiteral("Load Firmwares Pack File"));
    EXPECT_EQ(dialogs.fileRequests[0].filters, QStringList{QStringLiteral("Firmware Package (*.bin)")});
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("Firmware File Loaded Correctly")});
    EXPECT_EQ(tab.eFirmwarePackageFile->text(), path);
    // The row count is asserted first because topLevelItem(0) would be null on an empty list.
    ASSERT_GE(tab.lvFwToUpgrade->topLevelItemCount(), 1);
    const QTreeWidgetItem* main = tab.lvFwToUpgrade->topLevelItem(0);
    EXPECT_EQ(main->text(0), kMain);
    EXPECT_EQ(main->text(2), QStringLiteral("1.14.7.1"));
    // A second-family upgrade does not reach the loop controller: only the main controller is offered.
    EXPECT_EQ(Captions(*tab.lvFirmwareUpgradeList), QStringList{kMain});
    // Shown but disabled: a package is loaded, yet nothing is ticked.
    EXPECT_FALSE(tab.btnUpgradeFirmware->isHidden());
    EXPECT_FALSE(tab.btnUpgradeFirmware->isEnabled());
    Tick(kMain);
    EXPECT_TRUE(tab.btnUpgradeFirmware->isEnabled());
    EXPECT_FALSE(host.busy);
}

TEST_F(FirmwareUpgradeTab, MainControllerIsFlashedInBridgeBlocksAndThePanelAnswersAfterItsRestart)
{
    // An image carrying the version the panel already runs passes the version check, so the
    // confirmation is the first dialog of the run.
    const std::array<int, 4> version = PanelMainVersion();
    // Bytes the serial line carries as they are (no stuffing), so the logged block shows them.
    QByteArray image(1000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(0x20 + i % 64);
    Browse(Package(QStringLiteral("a.bin"), {{mfMAIN_CTRL, image, version}}));
    Tick(kMain);
    dialogs.answers = {MsgDlgBtn::Yes};
    // Only this run's dialogs are kept for the comparison below.
    dialogs.shown.clear();
    tab.btnUpgradeFirmware->click();

    EXPECT_EQ(dialogs.Messages(), (QStringList{QStringLiteral("Following firmwares will be flashed:\n- MAIN_CTRL [0]\n"), kDone}));
    // Flashed reads back what the simulated main controller received, which must equal the image
    // byte for byte.
    EXPECT_EQ(Flashed(QStringLiteral("bridge_0.bin")), image);
    const QStringList blocks = panels.sim().Requests(QStringLiteral("BRIDGE_MODE_DATA"));
    // The 1000 bytes go in 256-byte blocks: three full blocks carry 768 bytes, and the fourth
    // carries the last 232 and 24 zero bytes, which show as 48 hex zeros in the logged request.
    ASSERT_EQ(blocks.size(), 4);
    EXPECT_EQ(panels.sim().CountRequests(QStringLiteral("STOP_BRIDGE_MODE")), 1);
    // The last block carries the image's last 232 bytes and 24 zero bytes.
    EXPECT_TRUE(QString(blocks.back()).remove(u' ').contains(
        QString::fromLatin1(image.right(232).toHex() + QByteArray(48, '0')), Qt::CaseInsensitive));
    // Pauses are recorded through the fixture's wait hook rather than slept: 1000 ms, then 5000
    // ms, and no 3000 ms retry because the first version read is answered.
    EXPECT_EQ(waits, (QList<int>{1000, 5000}));
    // A flashed row is unticked again.
    EXPECT_EQ(tab.lvFirmwareUpgradeList->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.errors.isEmpty());
}

// The simulator turns to error replies once the first restart wait is recorded, so every later
// version read fails. The run reports the flash as done but the new versions as unreadable.
TEST_F(FirmwareUpgradeTab, APanelThatNeverAnswersAgainIsPolled51TimesOver155Seconds)
{
    Browse(Package(QStringLiteral("a.bin"), {{mfMAIN_CTRL, RandomBytes(600, 4), PanelMainVersion()}}));
    Tick(kMain);
    dialogs.answers = {MsgDlgBtn::Yes};
    // The hook runs on each recorded pause; only the one equal to kFirstRestartWait_ms switches
    // the simulator's mode.
    onWait = [this](int milliseconds) {
        if (milliseconds == TFirmwareUpgradeRun::kFirstRestartWait_ms)
            panels.sim().Control(QStringLiteral("mode ErrorReply@0xBE01"));
    };
    // Taken before the click, so only this run's reads are counted.
    const int versionReads = panels.sim().CountRequests(QStringLiteral("READ_VERSION"));
    tab.btnUpgradeFirmware->click();

    EXPECT_EQ(dialogs.Messages().back(),
              QStringLiteral("Firmware Upgrade completed successfully, but unable to read new versions from the panel"));
    int waited = 0;
    for (const int milliseconds : waits)
        waited += milliseconds;
    // 1000 + 5000 + 50 × 3000 = 156000 ms; the 155 s in the test's name are those after the first
    // 1000 ms pause.
    EXPECT_EQ(waited, 1000 + 5000 + 50 * 3000);
    // The 51 reads match the 51 waits after the first pause; more are allowed.
    EXPECT_GE(panels.sim().CountRequests(QStringLiteral("READ_VERSION")) - versionReads, 51);
    EXPECT_FALSE(host.busy);
}

// The dialog returns an empty name for the second Browse, standing for a cancel. The listed path
// and its bytes stay the ones flashed, though other.bin exists beside it.
TEST_F(FirmwareUpgradeTab, UpgradeAfterACancelledSecondBrowseFlashesTheListedPackage)
{
    const QByteArray listed = RandomBytes(700, 5);
    const QString path = Package(QStringLiteral("listed.bin"), {{mfMAIN_CTRL, listed, PanelMainVersion()}});
    Browse(path);
    Package(QStringLiteral("other.bin"), {{mfMAIN_CTRL, RandomBytes(700, 6), PanelMainVersion()}});
    Browse(QString());
    EXPECT_EQ(tab.PackagePath(), path);
    Tick(kMain);
    dialogs.answers = {MsgDlgBtn::Yes};
    tab.btnUpgradeFirmware->click();
    EXPECT_EQ(dialogs.Messages().back(), kDone);
    EXPECT_EQ(Flashed(QStringLiteral("bridge_0.bin")), listed);
}

TEST_F(FirmwareUpgradeTab, ARunWithNothingToFlashSaysSoAndSendsNothing)
{
    // The run is built directly on the host and panel, bypassing the tab, with its pauses
    // collected into waits.
    TFirmwareUpgradeRun run(host, *panel, [this](int milliseconds) { waits << milliseconds; });
    const QString path = Package(QStringLiteral("a.bin"), {{mfLOOP_CTRL, RandomBytes(32768, 7), {4, 0, 0, 0}},
                                                            {mfMAIN_CTRL, RandomBytes(100, 8), PanelMainVersion(), 0x1111}});
    // The loop controller is not the second family's to flash, and the main image is another product's.
    EXPECT_FALSE(run.Run(path, {{mfLOOP_CTRL, 0}, {mfMAIN_CTRL, 0}}));
    // A single message: with nothing to flash there is no confirmation.
    EXPECT_EQ(dialogs.Messages(),
              QStringList{QStringLiteral("The package holds no firmware for the ticked processors: nothing was flashed")});
    EXPECT_EQ(panels.sim().CountRequests(QStringLiteral("START_BRIDGE_MODE")), 0);
    EXPECT_TRUE(waits.isEmpty());
    EXPECT_FALSE(host.busy);
}

// An error reply during flashing ends the run with the failure text, and bridge mode is still
// stopped.
TEST_F(FirmwareUpgradeTab, AFailedBlockStopsBridgeModeAndTheRunFails)
{
    Browse(Package(QStringLiteral("a.bin"), {{mfMAIN_CTRL, RandomBytes(1000, 9), PanelMainVersion()}}));
    Tick(kMain);
    dialogs.answers = {MsgDlgBtn::Yes};
    // Set after Tick and before the click, so Browse's version read still succeeds and the error
    // lands inside the run.
    panels.sim().Control(QStringLiteral("mode ErrorReply@0xBE1D"));
    tab.btnUpgradeFirmware->click();
    EXPECT_EQ(dialogs.Messages().back(), QStringLiteral("Firmware Upgrade Failed"));
    // The panel reports the incomplete image when bridge mode stops: a second error box.
    EXPECT_EQ(host.errors.size(), 2);
    EXPECT_GE(panels.sim().CountRequests(QStringLiteral("STOP_BRIDGE_MODE")), 1);
    EXPECT_FALSE(host.busy);
}

TEST_F(FirmwareUpgradeTab, OnlyASerialOrUsbChannelCarriesAnUpgrade)
{
    Browse(Package(QStringLiteral("a.bin"), {{mfMAIN_CTRL, RandomBytes(1000, 10), PanelMainVersion()}}));
    Tick(kMain);
    // Only the channel type of the panel's link is changed.
    PanelLinkParts(*panel).Channel().SetChannelType(cctTCP);
    dialogs.shown.clear();
    // The count before the click lets the test check that the refusal reads nothing from the
    // panel.
    const int versionReads = panels.sim().CountRequests(QStringLiteral("READ_VERSION"));
    tab.btnUpgradeFirmware->click();
    EXPECT_EQ(dialogs.Messages(),
              QStringList{QStringLiteral("Unable to perform firmware upgrade using the communication channel:\n[TCP]")});
    EXPECT_EQ(panels.sim().CountRequests(QStringLiteral("READ_VERSION")), versionReads);
}

// A repeater takes its image through the peripheral boot loader; the application area of its
// flash then holds the image (a normal start leaves the 4 KB boot area alone). No restart is awaited.
TEST_F(FirmwareUpgradeTab, ARepeaterIsFlashedThroughItsBootLoader)
{
    // The first repeater exists in the panel model and is marked present and enabled before
    // Browse.
    ASSERT_GE(panel->Num_Repeaters(), 1);
    panel->GetRepeater(0)->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    const QByteArray image = RandomBytes(32768, 11);
    Browse(Package(QStringLiteral("r.bin"), {{mfREPEATER, image, {2, 2, 0, 0}}}));
    // The list calls it "REPEATER#1", the confirmation "REPEATER 1 [0]".
    Tick(QStringLiteral("REPEATER#1"));
    dialogs.answers = {MsgDlgBtn::Yes};
    dialogs.shown.clear();
    tab.btnUpgradeFirmware->click();
    EXPECT_EQ(dialogs.Messages(), (QStringList{QStringLiteral("Following firmwares will be flashed:\n- REPEATER 1 [0]\n"), kDone}));
    EXPECT_TRUE(host.errors.isEmpty());
    // The simulated repeater's flash holds 4096 zero bytes where the image's first 4 KB were, then
    // the image from byte 4096 on: 32768 bytes in all.
    EXPECT_EQ(Flashed(QStringLiteral("peripheral_10.bin")), QByteArray(4096, '\0') + image.sliced(4096));
    // One 1000 ms pause and no restart wait.
    EXPECT_EQ(waits, QList<int>{1000});
}

// The second family's main and auxiliary controllers are ticked together; a version read that
// fails hides Upgrade again.
TEST_F(FirmwareUpgradeTab, MainAndAuxiliaryAreTickedTogetherAndAFailedReadHidesUpgrade)
{
    // Main and auxiliary images of the second family, both offered in the upgrade list.
    const QString path = Package(QStringLiteral("a.bin"), {{mfMAIN_CTRL, RandomBytes(500, 12), PanelMainVersion()},
                                                            {mfAUX, RandomBytes(500, 13), {1, 1, 0, 0}}});
    Browse(path);
    const QString aux = QStringLiteral("AUX_CTRL");
    ASSERT_EQ(Captions(*tab.lvFirmwareUpgradeList), (QStringList{kMain, aux}));
    Tick(kMain);
    // Ticking main ticked the auxiliary row too.
    EXPECT_EQ(tab.lvFirmwareUpgradeList->topLevelItem(1)->checkState(0), Qt::Checked);
    tab.lvFirmwareUpgradeList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // Unticking either row unticks both, leaving nothing ticked.
    EXPECT_EQ(tab.lvFirmwareUpgradeList->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(tab.btnUpgradeFirmware->isEnabled());

    // With error replies the Browse's version read fails: one error box, Upgrade hidden again,
    // busy flag cleared.
    panels.sim().Control(QStringLiteral("mode ErrorReply@0xBE01"));
    Browse(path);
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(tab.btnUpgradeFirmware->isHidden());
    EXPECT_FALSE(host.busy);
}

// Each way a run ends before or during flashing, through the tab's Upgrade button: what the user
// is told, that nothing reaches the processor after the refusal, and that the busy flag, the
// progress area and real time are given back.
TEST_F(FirmwareUpgradeTab, EachRefusedOrFailedRunTellsWhyAndFlashesNothingFurther)
{
    // The host polls through a scripted poller, whose command list must stay empty in every case
    // below.
    ScriptedPoller poller;
    host.UsePoller(poller);
    ASSERT_GE(panel->Num_Repeaters(), 1);
    panel->GetRepeater(0)->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    const QString kRepeater = QStringLiteral("REPEATER#1");
    const QString kConfirm = QStringLiteral("Following firmwares will be flashed:\n- MAIN_CTRL [0]\n");
    const QString kFailed = QStringLiteral("Firmware Upgrade Failed");
    // One refused or failed run per row: label, image kind and version, dialog answers in order,
    // simulator mode, the start of the first message, the last message (empty means one dialog
    // only) and the number of error boxes.
    const struct {
        const char* what;
        EMcuId_Type kind;
        std::array<int, 4> version;
        QList<std::optional<MsgDlgBtn>> answers;
        const char* mode;
        QString firstMessage;
        QString lastMessage;
        int errors;
    } cases[] = {
        // The catalogue's newest main controller refuses any version below 1.10.
        {"a denied downgrade", mfMAIN_CTRL, {1, 9, 0, 0}, {}, "clear",
         QStringLiteral("Firmware downgrade to the selected version is denied"), {}, 0},
        {"a version the catalogue does not know, declined", mfMAIN_CTRL, {1, 12, 0, 0}, {MsgDlgBtn::No}, "clear",
         QStringLiteral("The version on file of Main Controller Firmware could be NOT MANAGED by this software.\n\n"), {}, 0},
        {"the confirmation declined", mfMAIN_CTRL, PanelMainVersion(), {MsgDlgBtn::No}, "clear", kConfirm, {}, 0},
        {"a failed bridge start", mfMAIN_CTRL, PanelMainVersion(), {MsgDlgBtn::Yes}, "mode ErrorReply@0xBE1C", kConfirm, kFailed, 1},
        {"a failed boot-loader flash", mfREPEATER, {2, 2, 0, 0}, {MsgDlgBtn::Yes}, "mode ErrorReply@0xBE0A",
         QStringLiteral("Following firmwares will be flashed:\n- REPEATER 1 [0]\n"), kFailed, 1},
    };
    for (const auto& c : cases) {
        // Cleared before Browse so its version read succeeds; the case's mode is set only after
        // Tick.
        panels.sim().Control(QStringLiteral("clear"));
        Browse(Package(QStringLiteral("a.bin"), {{c.kind, RandomBytes(600, 20), c.version}}));
        Tick(c.kind == mfMAIN_CTRL ? kMain : kRepeater);
        panels.sim().Control(QLatin1StringView(c.mode));
        dialogs.shown.clear();
        host.errors = {};
        waits.clear();
        dialogs.answers = {c.answers.begin(), c.answers.end()};
        // Counts taken before the click, so the checks cover this run only.
        const int blocks = panels.sim().CountRequests(QStringLiteral("BRIDGE_MODE_DATA"));
        const int peripheralData = panels.sim().CountRequests(QStringLiteral("ACTIVATE_BRIDGE_PERIPHERAL"));
        tab.btnUpgradeFirmware->click();
        ASSERT_FALSE(dialogs.Messages().isEmpty()) << c.what;
        // startsWith because the not-managed text goes on after the compared part.
        EXPECT_TRUE(dialogs.Messages().first().startsWith(c.firstMessage)) << c.what << ": " << dialogs.Messages().first().toStdString();
        EXPECT_EQ(dialogs.Messages().size(), c.lastMessage.isEmpty() ? 1 : 2) << c.what;
        if (!c.lastMessage.isEmpty()) {
            EXPECT_EQ(dialogs.Messages().last(), c.lastMessage) << c.what;
        }
        EXPECT_EQ(host.errors.size(), c.errors) << c.what;
        // No data block in any case: each refusal or failure comes before the image is sent.
        EXPECT_EQ(panels.sim().CountRequests(QStringLiteral("BRIDGE_MODE_DATA")), blocks) << c.what;
        // At most three peripheral activations per error box, so none in the refused cases.
        EXPECT_LE(panels.sim().CountRequests(QStringLiteral("ACTIVATE_BRIDGE_PERIPHERAL")) - peripheralData, c.errors * 3) << c.what;
        EXPECT_FALSE(waits.contains(TFirmwareUpgradeRun::kFirstRestartWait_ms)) << c.what << ": no restart awaited";
        // Unlike a successful run, the row stays ticked.
        EXPECT_EQ(tab.lvFirmwareUpgradeList->topLevelItem(0)->checkState(0), Qt::Checked) << c.what << ": the ticks stay";
        EXPECT_FALSE(host.busy) << c.what;
        EXPECT_TRUE(host.progress.isHidden()) << c.what;
        EXPECT_EQ(poller.commands, QStringList()) << c.what;
    }
    // Across all cases nothing reached the main controller.
    EXPECT_TRUE(Flashed(QStringLiteral("bridge_0.bin")).isEmpty());
}
