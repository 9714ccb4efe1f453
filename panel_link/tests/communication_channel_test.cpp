/*
 * Tests TCommunicationChannel against a panel simulator. The parameterised suite runs every case
 * over both TCP and a serial pseudo-terminal. It covers a READ_VERSION round trip, a reply
 * arriving in delayed pieces, a stale reply being discarded, a timeout, and the rule that one open
 * channel holds its port until Close, Init or destruction. The plain tests cover two simulators on
 * different ports, a refused TCP connect, a channel with no type, operations before Init, closing
 * an unopened serial port and a missing serial device.
 */
#include "panel_link/communication_channel.h"
#include "panel_link/serial_port_names.h"
#include "panel_link/tests/panel_sim_fixture.h"

#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <thread>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// READ_VERSION answered by the panel: link command PANEL_TO_PC, 0xBE01, 29 version bytes.
const QByteArray kVersionReplyHead = QByteArray::fromHex("7E002300" "03BE01");
// 7 head bytes, 29 version bytes and 3 closing bytes, the last being 0x7F.
constexpr int kVersionReplySize = 39;

enum class Kind { Tcp, Serial };

// Builds an unopened channel. TCP goes to loopback at the simulator's port with a 2 s connect
// timeout and 1 s read timeout; serial uses the simulator's pty path and the port number derived
// from it.
std::unique_ptr<TCommunicationChannel> MakeChannel(Kind kind, const PanelSimFixture& sim)
{
    auto channel = std::make_unique<TCommunicationChannel>();
    if (kind == Kind::Tcp) {
        channel->SetChannelType(cctTCP);
        channel->InitCanaleTcp.Host = QStringLiteral("127.0.0.1");
        channel->InitCanaleTcp.Port = sim.TcpPort();
        channel->InitCanaleTcp.ConnectionTimeoutMs = 2000;
        channel->InitCanaleTcp.ReadTimeout = 1000;
    } else {
        channel->SetChannelType(cctSERIAL);
        channel->InitCanaleSeriale.devicePath = sim.PtyPath();
        channel->InitCanaleSeriale.portNumber = SerialPortNames::NumberForPath(sim.PtyPath());
        channel->InitCanaleSeriale.MsgTo = 1000;
    }
    return channel;
}

void ExpectVersionReply(const QByteArray& reply)
{
    // On failure the reply is shown as spaced hex bytes.
    EXPECT_TRUE(reply.startsWith(kVersionReplyHead)) << reply.toHex(' ').constData();
    EXPECT_EQ(reply.size(), kVersionReplySize) << reply.toHex(' ').constData();
    EXPECT_EQ(reply.back(), '\x7F');
}

class ChannelOverLink : public testing::TestWithParam<Kind>
{
protected:
    // Init then Open. Failures are EXPECTs, so the test still gets the channel and reports its own
    // checks too.
    std::unique_ptr<TCommunicationChannel> OpenChannel(const PanelSimFixture& sim)
    {
        auto channel = MakeChannel(GetParam(), sim);
        EXPECT_TRUE(channel->Init()) << channel->GetErrorSring().toStdString();
        EXPECT_TRUE(channel->Open()) << channel->GetErrorSring().toStdString();
        return channel;
    }
    // The channel prefixes its error strings with this name, e.g. "TCP - TIMED OUT".
    QString KindName() const { return GetParam() == Kind::Tcp ? QStringLiteral("TCP") : QStringLiteral("SERIAL"); }
};

TEST_P(ChannelOverLink, ReadVersionRoundTrip)
{
    PanelSimFixture sim;
    ASSERT_TRUE(sim.Started());
    auto channel = OpenChannel(sim);
    ASSERT_TRUE(channel->Send(ReadVersionRequest()));
    ASSERT_EQ(channel->Receive(-1), NoError);
    EXPECT_EQ(channel->LastError(), cceNONE);
    ExpectVersionReply(channel->GetRxBuffer());
    // Reading the buffer is expected to empty it, so a second read gives nothing.
    EXPECT_TRUE(channel->GetRxBuffer().isEmpty());
    EXPECT_TRUE(channel->Close());
}

TEST_P(ChannelOverLink, ReplySplitIntoDelayedChunksArrivesWhole)
{
    // The simulator sends its reply in pieces 250 ms apart, and Receive must return them as one
    // whole 39-byte reply.
    PanelSimFixture sim({QStringLiteral("--mode"), QStringLiteral("SplitReply:250")});
    ASSERT_TRUE(sim.Started());
    auto channel = OpenChannel(sim);
    ASSERT_TRUE(channel->Send(ReadVersionRequest()));
    ASSERT_EQ(channel->Receive(-1), NoError);
    ExpectVersionReply(channel->GetRxBuffer());
}

TEST_P(ChannelOverLink, SendDiscardsALateReplyToTheRequestBefore)
{
    PanelSimFixture sim;
    ASSERT_TRUE(sim.Started());
    auto channel = OpenChannel(sim);
    ASSERT_TRUE(channel->Send(ReadVersionRequest()));
    // Waits until the simulator has logged its first answer, plus 50 ms, so an unread reply sits
    // on the link before the second request. A single clean reply afterwards shows Send dropped
    // it.
    ASSERT_TRUE(sim.WaitForLog(QStringLiteral(" TX "), 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let the unread reply land
    ASSERT_TRUE(channel->Send(ReadVersionRequest()));
    ASSERT_EQ(channel->Receive(-1), NoError);
    ExpectVersionReply(channel->GetRxBuffer());
}

TEST_P(ChannelOverLink, SilenceGivesTimedOut)
{
    PanelSimFixture sim({QStringLiteral("--mode"), QStringLiteral("NoReply")});
    ASSERT_TRUE(sim.Started());
    auto channel = OpenChannel(sim);
    ASSERT_TRUE(channel->Send(ReadVersionRequest()));
    // With no answer, a 200 ms wait ends in TimedOut and leaves no bytes behind.
    EXPECT_EQ(channel->Receive(200), TimedOut);
    EXPECT_EQ(channel->GetErrorSring(), KindName() + QStringLiteral(" - TIMED OUT"));
    EXPECT_TRUE(channel->GetRxBuffer().isEmpty());
}

TEST_P(ChannelOverLink, BusyPortIsRefusedUntilItsHolderCloses)
{
    PanelSimFixture sim;
    ASSERT_TRUE(sim.Started());
    auto first = OpenChannel(sim);
    auto second = MakeChannel(GetParam(), sim);
    // Init of the second channel succeeds; the refusal comes only at Open.
    ASSERT_TRUE(second->Init());
    EXPECT_FALSE(second->Open());
    EXPECT_EQ(second->GetErrorSring(), KindName() + QStringLiteral(" - PORT ALREADY IN USE"));
    EXPECT_FALSE(second->isOpen());
    // Closing the holder frees the port, so the same second channel now opens.
    ASSERT_TRUE(first->Close());
    EXPECT_TRUE(second->Open());
}

TEST_P(ChannelOverLink, InitOnAnOpenChannelGivesItsPortBack)
{
    PanelSimFixture sim;
    ASSERT_TRUE(sim.Started());
    auto first = OpenChannel(sim);
    // Init on an open channel closes it, which frees the port for a second channel.
    ASSERT_TRUE(first->Init());
    EXPECT_FALSE(first->isOpen());
    auto second = OpenChannel(sim);
    EXPECT_TRUE(second->isOpen());
}

TEST_P(ChannelOverLink, DestroyingAnOpenChannelGivesItsPortBack)
{
    PanelSimFixture sim;
    ASSERT_TRUE(sim.Started());
    // The channel is destroyed while still open; the port must be free for the next one.
    OpenChannel(sim).reset();
    EXPECT_TRUE(OpenChannel(sim)->isOpen());
}

// The name generator gives the suffixes "Tcp" and "Serial" to each case.
INSTANTIATE_TEST_SUITE_P(Links, ChannelOverLink, testing::Values(Kind::Tcp, Kind::Serial),
                         [](const testing::TestParamInfo<Kind>& link) { return link.param == Kind::Tcp ? "Tcp" : "Serial"; });

// Port exclusion is per host and port: two simulators on different loopback ports can both be open
// at once.
TEST(Channel, SameHostOnAnotherPortIsNotExcluded)
{
    PanelSimFixture one;
    PanelSimFixture two;
    ASSERT_TRUE(one.Started() && two.Started());
    auto a = MakeChannel(Kind::Tcp, one);
    auto b = MakeChannel(Kind::Tcp, two);
    ASSERT_TRUE(a->Init() && b->Init());
    EXPECT_TRUE(a->Open());
    EXPECT_TRUE(b->Open());
}

TEST(Channel, ConnectToAClosedLoopbackPortFailsToOpen)
{
    // Binding port 0 lets the system pick a free loopback port. After close nothing listens there,
    // so a connect is refused.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(probe); // nothing listens there now

    TCommunicationChannel channel;
    channel.SetChannelType(cctTCP);
    channel.InitCanaleTcp.Host = QStringLiteral("127.0.0.1");
    // getsockname gives the port in network order; ntohs turns it into a number.
    channel.InitCanaleTcp.Port = ntohs(address.sin_port);
    channel.InitCanaleTcp.ConnectionTimeoutMs = 1000;
    ASSERT_TRUE(channel.Init());
    EXPECT_FALSE(channel.Open());
    EXPECT_EQ(channel.GetErrorSring(), QStringLiteral("TCP - OPEN FAIL"));
    // The failed attempt holds nothing: a second one gets the same answer, not "in use".
    EXPECT_FALSE(channel.Open());
    EXPECT_EQ(channel.LastError(), ccOPEN_FAIL);
}

// A channel whose type was never set fails every operation, yet its last error stays cceNONE.
TEST(Channel, NewChannelReportsNone)
{
    TCommunicationChannel channel;
    EXPECT_EQ(channel.GetErrorSring(), QStringLiteral("NONE - NONE"));
    EXPECT_FALSE(channel.Init());
    EXPECT_FALSE(channel.Open());
    EXPECT_FALSE(channel.Send("x"));
    EXPECT_FALSE(channel.Close());
    EXPECT_EQ(channel.LastError(), cceNONE);
    EXPECT_FALSE(channel.isInited());
}

// Before Init, Open and Receive fail with not initialized, and Receive returns Error.
TEST(Channel, OperationsBeforeInitReportNotInitialized)
{
    TCommunicationChannel channel;
    channel.SetChannelType(cctTCP);
    EXPECT_FALSE(channel.Open());
    EXPECT_EQ(channel.LastError(), ccCHANNEL_NOT_INITIALIZED);
    EXPECT_EQ(channel.Receive(10), Error);
    EXPECT_EQ(channel.GetErrorSring(), QStringLiteral("TCP - CHANNEL NOT INITIALIZED"));
}

TEST(Channel, ClosingASerialChannelThatIsNotOpenFails)
{
    TCommunicationChannel channel;
    channel.SetChannelType(cctSERIAL);
    // Init succeeds without opening, so Close on port 7 has nothing to close and fails.
    channel.InitCanaleSeriale.portNumber = 7;
    ASSERT_TRUE(channel.Init());
    EXPECT_FALSE(channel.Close());
    EXPECT_EQ(channel.GetErrorSring(), QStringLiteral("SERIAL - CLOSE FAIL"));
}

TEST(Channel, MissingSerialDeviceFailsToOpenAndHoldsNothing)
{
    TCommunicationChannel channel;
    // The USB type uses the serial settings, and its error strings carry the "USB" prefix.
    channel.SetChannelType(cctUSB);
    channel.InitCanaleSeriale.devicePath = QStringLiteral("/dev/qv-no-such-port");
    channel.InitCanaleSeriale.portNumber = SerialPortNames::NumberForPath(channel.InitCanaleSeriale.devicePath);
    ASSERT_TRUE(channel.Init());
    EXPECT_FALSE(channel.Open());
    EXPECT_EQ(channel.GetErrorSring(), QStringLiteral("USB - OPEN FAIL"));
    // The failed open holds nothing, so trying again gives open fail again rather than "in use".
    EXPECT_FALSE(channel.Open());
    EXPECT_EQ(channel.LastError(), ccOPEN_FAIL);
}
} // namespace
