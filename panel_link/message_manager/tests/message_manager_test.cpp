// The message manager's exchanges against the simulated panel over a real pty and loopback
// TCP: retries, error codes and texts, stuffing, encipherment and the IP board's header.
#include "common/settings/qv_exception.h"
#include "panel_link/frames/plexa_link_messages.h"
#include "panel_link/frames/qv_config_messages.h"
#include "test_support/panel_link/message_manager_fixture.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {
// '>' is the master byte passed to every version request here.
constexpr std::uint8_t kMaster = '>';

// One READ_VERSION request through the attempt loop with the default sets.
struct VersionRun : SimRun {
    using SimRun::SimRun;
    // ReadVersion passes empty retry sets, so the default retry rule applies. It copies the
    // reply's data field out only when the caller passes versionPage.
    bool ReadVersion(EmmErrorCode& code, QByteArray* versionPage = nullptr)
    {
        return manager->PanelRequest(PcToQvMsgReadVer(kMaster), code, {}, [&](QuorVantaMessage& reply, EmmErrorCode&) {
            if (versionPage != nullptr)
                *versionPage = reply.fieldQvData();
        });
    }
};

// Tests written with TEST_P run once per link. LinkName puts the link's name into each test's
// name.
class OnEveryLink : public testing::TestWithParam<SimLink>
{
};
std::string LinkName(const testing::TestParamInfo<SimLink>& link)
{
    return SimLinkName(link.param);
}
INSTANTIATE_TEST_SUITE_P(MessageManager, OnEveryLink, testing::Values(SimLink::Serial, SimLink::Tcp), LinkName);
} // namespace

TEST_P(OnEveryLink, ErrorReplyIsRepeatedThenReportedWithThePanelsText)
{
    // Every attempt gets error reply 8. Its code and text match PanelErrorCodeToText(8) in the
    // error code tests.
    VersionRun run({QStringLiteral("--mode"), QStringLiteral("ErrorReply:8")});
    ASSERT_TRUE(run.sim.Started());
    run.Manager(GetParam());
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(run.ReadVersion(code));
    EXPECT_EQ(code, mmeERROR_MESSAGE_RECEIVED);
    EXPECT_EQ(run.manager->LastErrorCode(), EQvErrorMessageCode_Type::emcWRONG_ZONE_IDX);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("Wrong Zone Index"));
    // Three attempts with two recorded sleeps: there is a pause between attempts but none after
    // the last one.
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_VERSION")), 3);
    EXPECT_EQ(run.timing.sleeps, (std::vector<int>{20, 20}));
    // The final failure closes the channel; an answered request leaves it open, as the next test
    // shows.
    EXPECT_FALSE(run.channel->isOpen());
}

TEST_P(OnEveryLink, AnswerEndsTheAttemptsAndLeavesTheChannelOpen)
{
    VersionRun run({QStringLiteral("--mode"), QStringLiteral("ReplyOnSecondAttempt")});
    ASSERT_TRUE(run.sim.Started());
    run.Manager(GetParam());
    EmmErrorCode code = mmeNONE;
    QByteArray page;
    EXPECT_TRUE(run.ReadVersion(code, &page)) << run.manager->LastAdditionalErrorInfo().toStdString();
    EXPECT_EQ(code, mmeNONE);
    // The version page returned by the simulator is 29 bytes.
    EXPECT_EQ(page.size(), 29);
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_VERSION")), 2);
    EXPECT_TRUE(run.channel->isOpen());
    // EndOperation closes the channel that the answered request left open.
    EXPECT_TRUE(run.manager->EndOperation(true, true));
    EXPECT_FALSE(run.channel->isOpen());
}

TEST(MessageManager, UnknownPanelErrorCodeIsNamedInHex)
{
    VersionRun run({QStringLiteral("--mode"), QStringLiteral("ErrorReply:40")});
    ASSERT_TRUE(run.sim.Started());
    // With one attempt there is no retry and so no sleep. Code 40 has no text of its own, so it is
    // named in hex as 0x28.
    run.Manager(SimLink::Tcp).SetNumAttempts(1);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(run.ReadVersion(code));
    EXPECT_EQ(code, mmeERROR_MESSAGE_RECEIVED);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("Unknown Error [0x28]"));
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_VERSION")), 1);
    EXPECT_TRUE(run.timing.sleeps.empty());
}

TEST(MessageManager, ReplyTheFactoryRefusesIsCode6WithItsText)
{
    VersionRun run({QStringLiteral("--mode"), QStringLiteral("WrongCommand")});
    ASSERT_TRUE(run.sim.Started());
    run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(run.ReadVersion(code));
    EXPECT_EQ(code, mmeWRONG_PLEXA_QV_MESSAGE_FORMAT);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("Unknown or Unmanaged Message"));
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_VERSION")), 3);
    EXPECT_FALSE(run.channel->isOpen());
}

TEST(MessageManager, ExceptionInAReplyCheckIsCode6AndClosesTheChannel)
{
    VersionRun run;
    ASSERT_TRUE(run.sim.Started());
    run.Manager(SimLink::Tcp).SetNumAttempts(1);
    EmmErrorCode code = mmeNONE;
    // The exception thrown inside the reply check is caught. Its text becomes the detail, the code
    // becomes the format error, and the channel is closed as after any other failure.
    EXPECT_FALSE(run.manager->PanelRequest(PcToQvMsgReadVer(kMaster), code, {}, [](QuorVantaMessage&, EmmErrorCode&) {
        throw QvException(QStringLiteral("page codec refused the page"));
    }));
    EXPECT_EQ(code, mmeWRONG_PLEXA_QV_MESSAGE_FORMAT);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("page codec refused the page"));
    EXPECT_FALSE(run.channel->isOpen());
}

TEST(MessageManager, NoAttemptsSendNothing)
{
    VersionRun run;
    ASSERT_TRUE(run.sim.Started());
    // code starts as mmeTIMED_OUT; with zero attempts the call fails before any request reaches
    // the simulator.
    run.Manager(SimLink::Tcp).SetNumAttempts(0);
    EmmErrorCode code = mmeTIMED_OUT;
    EXPECT_FALSE(run.ReadVersion(code));
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_VERSION")), 0);
}

// Whether the frames travel enciphered is the key's choice: both ends must agree, and the
// reply comes back the same way the request went.
TEST(MessageManager, KeyOfAllZerosSendsClearFramesAnyOtherEnciphered)
{
    const QByteArray clear(32, '0');
    const QByteArray oneDigit = QByteArray(31, '0') + '1';
    struct Case {
        QByteArray simKey;
        QByteArray channelKey;
        bool answered;
    };
    // The first three rows pair matching keys and expect an answer. The last two pair different
    // keys and, with one attempt, expect none.
    const Case cases[] = {
        {clear, clear, true},
        {QByteArray(kSimKey), QByteArray(kSimKey), true},
        {oneDigit, oneDigit, true},
        {QByteArray(kSimKey), clear, false},
        {clear, QByteArray(kSimKey), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simKey.toStdString() + " / " + c.channelKey.toStdString());
        // Each case starts a fresh simulator with its own key.
        VersionRun run({QStringLiteral("--key"), QString::fromLatin1(c.simKey)});
        ASSERT_TRUE(run.sim.Started());
        run.Manager(SimLink::Tcp, c.channelKey).SetNumAttempts(1);
        EmmErrorCode code = mmeNONE;
        QByteArray page;
        EXPECT_EQ(run.ReadVersion(code, &page), c.answered) << int(code);
        if (!c.answered)
            continue;
        EXPECT_EQ(page.size(), 29);
        // The simulator logs what it sent just after it went on the wire.
        ASSERT_TRUE(run.sim.WaitForLog(QStringLiteral(" TX "), 1));
        // 7E opens a plain frame, as in the IP board frame checked later, so a TX line that starts
        // with 7E shows the simulator sent its reply unenciphered.
        const bool sentClear = run.sim.CountLog(QStringLiteral(" TX 7E ")) > 0;
        EXPECT_EQ(sentClear, c.simKey == clear);
    }
}

// Over TCP only the IP communicator's board port carries stuffed frames. A version byte of
// 0x7D shows which: stuffed it travels as 7D 00, and the wrong choice garbles the reply.
TEST(MessageManager, TcpFramesAreStuffedOnlyOnTheIpBoardPort)
{
    struct Case {
        bool simStuffed;
        bool boardPortIsChannelPort;
        bool answered;
    };
    // An answer comes only when the simulator's stuffing matches whether the channel's port is the
    // board port.
    const Case cases[] = {{true, true, true}, {false, false, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stuffed " << c.simStuffed << ", board port " << c.boardPortIsChannelPort);
        // Version 1.0.125 puts 125 = 0x7D into the page, which is why bytes 1 to 3 are expected to
        // read 01 00 7D.
        QStringList arguments{QStringLiteral("--main-version"), QStringLiteral("1.0.125")};
        if (c.simStuffed)
            arguments << QStringLiteral("--tcp-stuffed");
        VersionRun run(arguments);
        ASSERT_TRUE(run.sim.Started());
        run.Manager(SimLink::Tcp).SetNumAttempts(1);
        run.panel.board = SIpBoardSettings();
        // Setting the board port one past the simulator's port makes the channel's own port an
        // ordinary TCP port.
        run.panel.board->IpBoardPort = c.boardPortIsChannelPort ? run.sim.TcpPort() : run.sim.TcpPort() + 1;
        EmmErrorCode code = mmeNONE;
        QByteArray page;
        EXPECT_EQ(run.ReadVersion(code, &page), c.answered) << int(code);
        if (c.answered)
            EXPECT_EQ(page.mid(1, 3).toHex(), QByteArray("01007d"));
        else
            EXPECT_EQ(code, mmeWRONG_PLEXA_QV_MESSAGE_FORMAT);
    }
}

TEST(MessageManager, IpBoardFramesCarryTheBoardCodeInTheirHeader)
{
    // The same header is expected in front of the frame whether the key is the clear one or the
    // simulator's.
    for (const QByteArray& key : {QByteArray(32, '0'), QByteArray(kSimKey)}) {
        SCOPED_TRACE(key.toStdString());
        VersionRun run({QStringLiteral("--board-code"), QStringLiteral("571"), QStringLiteral("--key"), QString::fromLatin1(key)});
        ASSERT_TRUE(run.sim.Started());
        run.Manager(SimLink::Board, key);
        // The board code is set on the channel that Manager() has just created, before the request
        // goes out.
        run.channel->InitCanaleTcp.BoardCode = 571;
        EmmErrorCode code = mmeNONE;
        std::uint8_t length = 0;
        EXPECT_TRUE(run.manager->IpBoardRequest(TPLexaProgDataRqst(712), code, {}, [&](PlexaMessage& reply, EmmErrorCode&) {
            EXPECT_EQ(reply.fieldPxCmd(), EplexaProtocolCmd_Type::PROG_DATA_REPLY);
            length = GetProgDataReplyLength(reply);
        })) << int(code) << " " << run.manager->LastAdditionalErrorInfo().toStdString();
        // The reply's data length is 1.
        EXPECT_EQ(length, 1);
        // 00, the length of frame and header (10 + 5), 01, then 571 as 05 71.
        EXPECT_EQ(run.sim.Requests(QStringLiteral("PROG_DATA_RQST")), QStringList{QStringLiteral("00 0F 01 05 71 7E 00 06 00 08 02 C8 00 D8 7F")});
    }
}

TEST(MessageManager, IpBoardWithAnotherCodeStaysSilent)
{
    // This test doesn't set the board code on the channel. The simulator logs receiving 2571
    // rather than its own 0571 and ignores the frame, so the single attempt times out.
    VersionRun run({QStringLiteral("--board-code"), QStringLiteral("571")});
    ASSERT_TRUE(run.sim.Started());
    run.Manager(SimLink::Board).SetNumAttempts(1);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(run.manager->IpBoardRequest(TPLexaProgDataRqst(712), code, {}, nullptr));
    EXPECT_EQ(code, mmeTIMED_OUT);
    EXPECT_EQ(run.sim.CountLog(QStringLiteral("board code 2571 is not 0571")), 1);
}

TEST(MessageManager, ChannelProblemsHaveTheirOwnCodes)
{
    // No simulator runs here. Each case builds a channel on its own, and the manager must fail at
    // the first step that this channel can't get through.
    ConsoleServices services;
    const ScopedCoreServices install(services);
    FakeTiming timing;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TCommunicationChannel>()> channel;
        EmmErrorCode code;
        bool detail;
    };
    const Case cases[] = {
        {"no channel", [] { return nullptr; }, mmeNO_COMM_CHANNEL_LINKED, false},
        {"no kind", [] { return std::make_unique<TCommunicationChannel>(); }, mmeCHANNEL_TO_USE_NOT_SET, false},
        {"missing device",
         [] {
             auto channel = std::make_unique<TCommunicationChannel>();
             channel->SetChannelType(cctSERIAL);
             channel->InitCanaleSeriale.devicePath = QStringLiteral("/dev/no-such-tty");
             return channel;
         },
         mmeCHANNEL_OPEN_FAILURE, true},
        {"key that is no hex",
         [] {
             auto channel = std::make_unique<TCommunicationChannel>();
             channel->SetChannelType(cctTCP);
             channel->InitCanaleTcp.Host = QStringLiteral("127.0.0.1");
             // 'Z' is not a hex digit, so setting up the channel fails before any connection is
             // tried.
             channel->InitCanaleTcp.EncryptionKey = QByteArray(31, '0') + 'Z';
             return channel;
         },
         mmeCHANNEL_INITIALIZATION_FAILURE, true},
        {"nobody listening",
         [] {
             auto channel = std::make_unique<TCommunicationChannel>();
             channel->SetChannelType(cctTCP);
             channel->InitCanaleTcp.Host = QStringLiteral("127.0.0.1");
             // Nothing listens on loopback port 1, and the 500 ms connection timeout bounds the
             // wait.
             channel->InitCanaleTcp.Port = 1;
             channel->InitCanaleTcp.ConnectionTimeoutMs = 500;
             return channel;
         },
         mmeCHANNEL_OPEN_FAILURE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // channel outlives manager within each loop pass, because manager is declared later and so
        // is destroyed first; the manager holds only a raw pointer to it.
        const auto channel = c.channel();
        ManagerUnderTest manager(QStringLiteral("MessageManager"), nullptr, channel.get());
        manager.SetTiming(&timing);
        manager.SetNumAttempts(1);
        EmmErrorCode code = mmeNONE;
        EXPECT_FALSE(manager.PanelRequest(PcToQvMsgReadVer(kMaster), code, {}, nullptr));
        EXPECT_EQ(int(code), int(c.code));
        // Only the failures at the channel level carry detail text; a missing channel or missing
        // channel kind leaves it empty.
        EXPECT_EQ(!manager.LastAdditionalErrorInfo().isEmpty(), c.detail) << manager.LastAdditionalErrorInfo().toStdString();
    }
}

TEST(MessageManager, RaisedReplyTimeoutHoldsForTheScopeOnly)
{
    VersionRun run;
    ASSERT_TRUE(run.sim.Started());
    for (const SimLink link : {SimLink::Serial, SimLink::Tcp}) {
        SCOPED_TRACE(SimLinkName(link));
        auto& manager = run.Manager(link);
        const auto setting = [&] {
            return link == SimLink::Tcp ? run.channel->InitCanaleTcp.ReadTimeout : run.channel->InitCanaleSeriale.MsgTo;
        };
        const int own = setting();
        EmmErrorCode code = mmeNONE;
        ASSERT_TRUE(run.ReadVersion(code));
        {
            // RaiseReplyTimeout returns a guard. While the guard lives, the link's reply timeout
            // setting holds 15000 divided by FakeTiming::kTimeoutDivisor. The channel is closed
            // but stays inited, so the next request reopens it.
            const auto raised = manager.RaiseReplyTimeout(15000);
            EXPECT_EQ(setting(), 15000 / FakeTiming::kTimeoutDivisor);
            EXPECT_FALSE(run.channel->isOpen());
            EXPECT_TRUE(run.channel->isInited());
            EXPECT_TRUE(run.ReadVersion(code));
        }
        // When the guard goes out of scope, the setting returns to its own value.
        EXPECT_EQ(setting(), own);
        EXPECT_TRUE(run.channel->isInited());
        EXPECT_TRUE(run.ReadVersion(code));
        manager.EndOperation(true, true);
    }
}

TEST(MessageManager, XmlKeepsPasswordAndAttempts)
{
    TQVMessageManager written(QStringLiteral("MessageManager"), nullptr, nullptr);
    written.SetInstPwdForComms(QStringLiteral("39472"));
    written.SetNumAttempts(7);
    written.SetPauseTimeBetweenAttempts_ms(99);
    pugi::xml_document doc;
    written.ToXmlNode(doc.append_child("messageMngr"));
    const pugi::xml_node node = doc.child("messageMngr");
    EXPECT_STREQ(node.attribute("name").value(), "MessageManager");
    EXPECT_STREQ(node.attribute("instPwdForComms").value(), "39472");
    EXPECT_STREQ(node.attribute("nAttempts").value(), "7");
    // The pause is not written out, so reading the node back gives kDefaultPauseMs instead of 99.
    EXPECT_FALSE(node.attribute("pause"));

    TQVMessageManager read(QStringLiteral("other"), nullptr, nullptr);
    read.FromXmlNode(node);
    // FromXmlNode takes the name from the node, replacing "other".
    EXPECT_EQ(read.name(), QStringLiteral("MessageManager"));
    EXPECT_EQ(read.InstPwdForComms(), QStringLiteral("39472"));
    EXPECT_EQ(read.NumAttempts(), 7);
    EXPECT_EQ(read.PauseTimeBetweenAttempts_ms(), TQVMessageManager::kDefaultPauseMs);

    // Absent attributes leave the fields as they are.
    pugi::xml_document empty;
    read.FromXmlNode(empty.append_child("messageMngr"));
    EXPECT_EQ(read.InstPwdForComms(), QStringLiteral("39472"));
    EXPECT_EQ(read.NumAttempts(), 7);
}
