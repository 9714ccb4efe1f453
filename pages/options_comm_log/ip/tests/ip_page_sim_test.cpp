// The IP page against the simulated panel and its IP board over loopback TCP: read and send of
// the board settings (send only after Yes to the question of a permanent loss), board reset and
// factory reset with their waits, and the board firmware upgrade from a package built by a
// Python script.
#include "pages/options_comm_log/ip/frame_ip_page.h"
#include "pages/options_comm_log/ip/ip_commands.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_link/files/panel_files_key.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/message_manager/message_manager_timing.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The board restarts at once on the simulated panel: the manager's own waits are skipped.
class NoWaits final : public IMessageManagerTiming
{
public:
    void Sleep(int) override {}
    int RaisedReplyTimeoutMs(int ms) override { return ms; }
};

// The panel is reached over TCP, where the board answers on its own port: the simulated panel
// serves both, started as a new panel of the variant the test panel is.
class IpPageSim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        TCommunicationChannel& channel = PanelLinkParts(*panel).Channel();
        channel.SetChannelType(cctTCP);
        channel.InitCanaleTcp.Host = u"127.0.0.1"_s;
        channel.InitCanaleTcp.Port = panels.sim().TcpPort();
        channel.InitCanaleTcp.BoardPort = panels.sim().BoardPort();
        channel.InitCanaleTcp.ConnectionTimeoutMs = 2000;
        TQV733IP& ip = *panel->CommunicatorIP();
        ip.Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
        ip.IpBoardPort = panels.sim().BoardPort();
        ip.PassThroughPort = panels.sim().TcpPort();
        TIpCommands::SetBoardWait([this](int ms) { waits << ms; });
        MessageManagerOf(*panel).SetTiming(&noWaits);
        OpenPage(page, host, *panel);
    }
    void TearDown() override { TIpCommands::SetBoardWait({}); }
    int BoardWrites() const { return panels.sim().CountRequests(u"EEPROM_WRITE"_s); }

    // A package holding one image for each (product, processor) given, built by the Python tool.
    QString Package(const QString& name, const QList<std::pair<int, int>>& images) const
    {
        QJsonArray list;
        for (const auto& [product, processor] : images)
            list.append(QJsonObject{{u"product"_s, product}, {u"fw"_s, processor}, {u"version"_s, QJsonArray{2, 1, 0, 7}},
                                    {u"data"_s, QString::fromLatin1(QByteArray(600, 'Q').toHex())}});
        const QString path = folder.Path(name);
        WriteFileBytes(path + u".json"_s, QJsonDocument(list).toJson(QJsonDocument::Compact));
        RunTool(u"python3"_s, {qEnvironmentVariable("QV_SOURCE_DIR") + u"/pages/maintenance/firmware_upgrade/tests/make_fw_package.py"_s,
                               path + u".json"_s, PanelFilesKey(), path});
        return path;
    }

    NoWaits noWaits;  // outlives the panel whose manager uses it
    PanelTestServices services;
    ScriptedDialogs dialogs;
    SimPanels panels{SimPanels::AsGiven{{u"--new-panel"_s, u"QV736-E"_s}}};
    std::unique_ptr<TQVPanel> panel = panels.NewPanel();
    TestPageHost host{*panel};
    TFrameIpPage page;
    ScratchFolder folder;
    QList<int> waits;
};

TEST_F(IpPageSim, SendAfterYesThenReadBringsTheSettingsBack)
{
    page.eIpBoardCode->setText(u"4321"_s);
    page.eEncriptionKey->setText(u"abc"_s);  // never left: padded when stored
    dialogs.answers.push_back(MsgDlgBtn::No);
    page.tbtn6Download->click();
    EXPECT_EQ(BoardWrites(), 0);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(u"A wrong programming of the IP board"_s));

    dialogs.answers.push_back(MsgDlgBtn::Yes);
    page.tbtn6Download->click();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_GT(BoardWrites(), 0);
    EXPECT_EQ(waits, QList<int>{TIpCommands::kSettleWait_ms});
    EXPECT_FALSE(host.busy);

    TQV733IP& ip = *panel->CommunicatorIP();
    ip.IpBoardCode = 1;
    ip.EncryptionKey = QString(32, u'0');
    page.tbtn5Upload->click();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(ip.IpBoardCode, 4321);
    EXPECT_EQ(ip.EncryptionKey, QString(29, u'0') + u"ABC"_s);
    EXPECT_EQ(page.eIpBoardCode->text(), u"4321"_s);
    EXPECT_FALSE(host.busy);
}

TEST_F(IpPageSim, ResetAndFactoryResetWaitForTheBoard)
{
    page.btnReset->click();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_TRUE(panels.sim().WaitForLog(u"board restart"_s, 1));
    EXPECT_EQ(waits, QList<int>{TIpCommands::kRestartWait_ms});

    waits.clear();
    dialogs.answers.push_back(MsgDlgBtn::Cancel);
    page.btnFacrotyReset->click();
    EXPECT_EQ(panels.sim().CountLog(u"board factory settings"_s), 0);
    dialogs.answers.push_back(MsgDlgBtn::OK);
    page.btnFacrotyReset->click();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_TRUE(panels.sim().WaitForLog(u"board factory settings"_s, 1));
    EXPECT_EQ(waits, (QList<int>{TIpCommands::kRestartWait_ms, TIpCommands::kSettleWait_ms}));
    EXPECT_EQ(dialogs.Messages().last(), u"Factory reset sent successfully"_s);
    EXPECT_FALSE(host.busy);
}

TEST_F(IpPageSim, FirmwareFromAPackageGoesToTheBoardAfterItsQuestions)
{
    const int product = panel->ProductCode();
    const int board = TQVPanel::GetQVFwIdentifier(EMcuId_Type::mfIP);
    const int main = TQVPanel::GetQVFwIdentifier(EMcuId_Type::mfMAIN_CTRL);

    dialogs.answers.push_back(MsgDlgBtn::Yes);
    dialogs.fileAnswers.push_back(Package(u"other.bin"_s, {{product, main}, {product + 1, board}}));
    page.btnFwUpgrade->click();
    EXPECT_TRUE(dialogs.Messages().last().startsWith(u"Ip Board Firmware not present in fw pack file"_s));
    EXPECT_EQ(BoardWrites(), 0);

    dialogs.shown.clear();
    dialogs.answers = {MsgDlgBtn::Yes, MsgDlgBtn::Yes};
    dialogs.fileAnswers.push_back(Package(u"board.bin"_s, {{product, main}, {product, board}}));
    page.btnFwUpgrade->click();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_TRUE(dialogs.Messages()[1].startsWith(u"Firmware on File: 2.1.0.7\n"_s));
    EXPECT_EQ(dialogs.Messages()[2], u"IP Board Firmware Sent Correctly "_s);
    EXPECT_TRUE(panels.sim().WaitForLog(u"board restart"_s, 1));
    EXPECT_FALSE(host.busy);
}

// A board that refuses the panel check's question stops the read and the send with the
// wrong-TCP-parameters error, before any board section is read; a refused reset command shows
// its error and does not wait for a restart.
TEST_F(IpPageSim, ABoardThatRefusesStopsReadSendAndReset)
{
    ScriptedPoller poller;
    host.UsePoller(poller);
    const struct {
        const char* what;
        QAbstractButton* button;
        const char* control;
        EmmErrorCode error;
    } cases[] = {
        {"read", page.tbtn5Upload, "mode Nack@8", mmeWRONG_TCP_PARAMETERS},
        {"send", page.tbtn6Download, "mode Nack@8", mmeWRONG_TCP_PARAMETERS},
        {"reset", page.btnReset, "mode Nack@12", mmeNACK_RECEIVED},
    };
    for (const auto& c : cases) {
        panels.sim().Control(u"clear"_s);
        panels.sim().Control(QLatin1StringView(c.control));
        host.errors = {};
        waits.clear();
        dialogs.answers = {MsgDlgBtn::Yes};
        const int reads = panels.sim().CountRequests(u"EEPROM_READ_RQST"_s);
        const int writes = BoardWrites();
        c.button->click();
        EXPECT_EQ(host.errors, QList<EmmErrorCode>{c.error}) << c.what;
        EXPECT_EQ(panels.sim().CountRequests(u"EEPROM_READ_RQST"_s), reads) << c.what;
        EXPECT_EQ(BoardWrites() > writes, c.button == page.btnReset) << c.what << ": only the refused reset command";
        EXPECT_EQ(waits, QList<int>()) << c.what;
        EXPECT_EQ(panels.sim().CountLog(u"board restart"_s), 0) << c.what;
        EXPECT_FALSE(host.busy) << c.what;
        EXPECT_TRUE(host.progress.isHidden()) << c.what;
        EXPECT_EQ(poller.commands, QStringList()) << c.what;
    }
}

// Each way the board firmware upgrade ends early: what the user is told, and that no firmware
// block reaches the board.
TEST_F(IpPageSim, TheFirmwareUpgradeEndsEarlyOnEachRefusal)
{
    ScriptedPoller poller;
    host.UsePoller(poller);
    const int product = panel->ProductCode();
    const int board = TQVPanel::GetQVFwIdentifier(EMcuId_Type::mfIP);
    const QString package = Package(u"board.bin"_s, {{product, board}});
    const QString damaged = folder.Path(u"damaged.bin"_s);
    WriteFileBytes(damaged, QByteArray(700, 'x'));
    // The board first learns the ports the simulated panel serves: reading it points the
    // channel at the ports it holds.
    dialogs.answers = {MsgDlgBtn::Yes};
    page.tbtn6Download->click();
    ASSERT_EQ(host.errors, QList<EmmErrorCode>());
    const struct {
        const char* what;
        QList<std::optional<MsgDlgBtn>> answers;
        QString file;
        const char* control;
        QString lastMessage;
        QList<EmmErrorCode> errors;
        int fileDialogs;
        bool blockSent;  // the refused one
    } cases[] = {
        {"the warning declined", {MsgDlgBtn::No}, {}, "clear", {}, {}, 0, false},
        {"the package dialog cancelled", {MsgDlgBtn::Yes}, {}, "clear", {}, {}, 1, false},
        {"a damaged package", {MsgDlgBtn::Yes}, damaged, "clear", u"Failed Loading Firmware File\n"_s + damaged + u"\n"_s, {}, 1, false},
        {"the board refusing its settings read", {MsgDlgBtn::Yes}, package, "mode Nack@8", {}, {mmeNACK_RECEIVED}, 1, false},
        {"the flashing declined", {MsgDlgBtn::Yes, MsgDlgBtn::No}, package, "clear", u"Firmware update canceled by user"_s, {}, 1, false},
        {"the firmware refused", {MsgDlgBtn::Yes, MsgDlgBtn::Yes}, package, "mode Nack@12", {}, {mmeNACK_RECEIVED}, 1, true},
    };
    for (const auto& c : cases) {
        panels.sim().Control(u"clear"_s);
        panels.sim().Control(QLatin1StringView(c.control));
        host.errors = {};
        dialogs.shown.clear();
        dialogs.fileRequests.clear();
        dialogs.answers = {c.answers.begin(), c.answers.end()};
        dialogs.fileAnswers = {c.file};
        const int writes = BoardWrites();
        const int restarts = panels.sim().CountLog(u"board restart"_s);
        page.btnFwUpgrade->click();
        EXPECT_EQ(host.errors, c.errors) << c.what;
        EXPECT_EQ(dialogs.fileRequests.size(), c.fileDialogs) << c.what;
        if (!c.lastMessage.isEmpty()) {
            ASSERT_FALSE(dialogs.Messages().isEmpty()) << c.what;
            EXPECT_TRUE(dialogs.Messages().last().startsWith(c.lastMessage)) << c.what << ": " << dialogs.Messages().last().toStdString();
        }
        EXPECT_FALSE(dialogs.Messages().contains(u"IP Board Firmware Sent Correctly "_s)) << c.what;
        EXPECT_EQ(BoardWrites() > writes, c.blockSent) << c.what << ": only the refused block";
        EXPECT_EQ(panels.sim().CountLog(u"board restart"_s), restarts) << c.what;
        EXPECT_FALSE(host.busy) << c.what;
        EXPECT_TRUE(host.progress.isHidden()) << c.what;
        EXPECT_EQ(poller.commands, QStringList()) << c.what;
    }
}
}  // namespace
