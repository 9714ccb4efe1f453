#include "common/codecs/aes_cipher.h"
#include "panel_link/frames/plexa_message.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_link/transport/tcp_client_communicator.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <numeric>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
enum class Kind { Tcp, TcpEnciphered, Serial };
const char* const kKey = "000102030405060708090a0b0c0d0e0f";

// The simulated panel's version page as the design lays it out: brand 0 and type 4, then the
// (major, minor, test) triples of main controller 1.0.40, loop controller 1.0.5, user
// interface 1.0.7 and, in the seventh triple, the PSTN board 1.0.3; the last byte closes the
// 8-bit sum.
const QByteArray kVersionReplyData = QByteArray::fromHex("BE01" "04" "010028" "010005" "010007"
                                                         "000000" "000000" "000000" "010003"
                                                         "000000" "000000" "C1");

PlexaMessage Request(const QByteArray& data)
{
    return PlexaMessage(EplexaProtocolCmd_Type::PC_TO_PANEL, data);
}

const QByteArray kReadVersionData = QByteArray::fromHex("BE013E");

QStringList SimArguments(Kind kind)
{
    return kind == Kind::TcpEnciphered ? QStringList{QStringLiteral("--key"), QString::fromLatin1(kKey)} : QStringList{};
}

std::unique_ptr<TCommunicationChannel> MakeChannel(Kind kind, const PanelSimFixture& sim)
{
    auto channel = std::make_unique<TCommunicationChannel>();
    if (kind == Kind::Serial) {
        channel->SetChannelType(cctSERIAL);
        channel->InitCanaleSeriale.devicePath = sim.PtyPath();
        channel->InitCanaleSeriale.portNumber = SerialPortNames::NumberForPath(sim.PtyPath());
        channel->InitCanaleSeriale.MsgTo = 1000;
    } else {
        channel->SetChannelType(cctTCP);
        channel->InitCanaleTcp.Host = QStringLiteral("127.0.0.1");
        channel->InitCanaleTcp.Port = sim.TcpPort();
        channel->InitCanaleTcp.ConnectionTimeoutMs = 2000;
        channel->InitCanaleTcp.ReadTimeout = 1000;
        if (kind == Kind::TcpEnciphered)
            channel->InitCanaleTcp.EncryptionKey = QByteArray(kKey);
    }
    return channel;
}

// The request as the link carries it: stuffed on the serial line, enciphered with a key.
QByteArray OnTheWire(Kind kind, const PlexaMessage& request)
{
    const QByteArray frame = request.getRaw(kind == Kind::Serial);
    return kind == Kind::TcpEnciphered ? AesEncryptString(frame, QString::fromLatin1(kKey)) : frame;
}

// The reply frame taken off the link: deciphered and cut after its end byte when enciphered.
PlexaMessage FromTheWire(Kind kind, const QByteArray& received)
{
    QByteArray raw = received;
    if (kind == Kind::TcpEnciphered) {
        raw = AesDecryptString(received, QString::fromLatin1(kKey));
        raw.truncate(raw.lastIndexOf('\x7F') + 1);
    }
    PlexaMessage reply(EplexaProtocolCmd_Type::POLL_RQST, 0);
    EXPECT_TRUE(reply.setFromRaw(raw, kind == Kind::Serial)) << reply.lastError().toStdString() << " "
                                                             << received.toHex(' ').constData();
    EXPECT_EQ(reply.fieldPxCmd(), EplexaProtocolCmd_Type::PANEL_TO_PC);
    return reply;
}

class ChannelOverLink : public testing::TestWithParam<Kind>
{
protected:
    std::unique_ptr<TCommunicationChannel> OpenChannel(const PanelSimFixture& sim)
    {
        auto channel = MakeChannel(GetParam(), sim);
        EXPECT_TRUE(channel->Init()) << channel->GetErrorSring().toStdString();
        EXPECT_TRUE(channel->Open()) << channel->GetErrorSring().toStdString();
        return channel;
    }
    bool Send(TCommunicationChannel& channel, const QByteArray& data)
    {
        return channel.Send(OnTheWire(GetParam(), Request(data)));
    }
    QByteArray ReplyData(TCommunicationChannel& channel)
    {
        return FromTheWire(GetParam(), channel.GetRxBuffer()).fieldPxData();
    }
    QStringList SimArgs(QStringList more = {}) const { return SimArguments(GetParam()) + more; }
    QString KindName() const { return GetParam() == Kind::Serial ? QStringLiteral("SERIAL") : QStringLiteral("TCP"); }
};

TEST_P(ChannelOverLink, ReadVersionRoundTrip)
{
    PanelSimFixture sim(SimArgs());
    ASSERT_TRUE(sim.Started());
    auto channel = OpenChannel(sim);
    ASSERT_TRUE(Send(*channel, kReadVersionData));
    ASSERT_EQ(channel->Receive(-1), NoError);
    EXPECT_EQ(channel->LastError(), cceNONE);
    EXPECT_EQ(ReplyData(*channel).toHex(' '), kVersionReplyData.toHex(' '));
    EXPECT_TRUE(channel->GetRxBuffer().isEmpty());
    EXPECT_TRUE(channel->Close());
}

TEST_P(ChannelOverLink, ReplySplitIntoDelayedChunksArrivesWhole)
{
    PanelSimFixture sim(SimArgs({QStringLiteral("--mode"), QStringLiteral("SplitReply:250")}));
    ASSERT_TRUE(sim.Started());
    auto channel = OpenChannel(sim);
    ASSERT_TRUE(Send(*channel, kReadVersionData));
    ASSERT_EQ(channel->Receive(-1), NoError);
    EXPECT_EQ(ReplyData(*channel).toHex(' '), kVersionReplyData.toHex(' '));
    ASSERT_TRUE(sim.WaitForLog(QStringLiteral(" TX "), 3)); // logged just after each piece went
    EXPECT_EQ(sim.CountLog(QStringLiteral(" TX ")), 3);     // it did come in three pieces
}

// The end byte ends a receive even when line noise follows it in the same read: the receive
// never waits for the line to fall silent once the reply is whole.
TEST(ChannelReplyEnd, NoiseAfterTheEndByteDoesNotHoldTheReplyBack)
{
    PanelSimFixture sim({QStringLiteral("--mode"), QStringLiteral("JunkAfterReply")});
    ASSERT_TRUE(sim.Started());
    // A receive that waited for the line to fall silent would take the whole time-out; one
    // that ends at the end byte takes a small part of it on any machine, however loaded.
    constexpr int kSilenceMs = 30000;
    for (const Kind kind : {Kind::Serial, Kind::Tcp}) {
        SCOPED_TRACE(kind == Kind::Serial ? "serial" : "tcp");
        auto channel = MakeChannel(kind, sim);
        channel->InitCanaleSeriale.MsgTo = kSilenceMs;
        channel->InitCanaleTcp.ReadTimeout = kSilenceMs;
        ASSERT_TRUE(channel->Init() && channel->Open()) << channel->GetErrorSring().toStdString();
        ASSERT_TRUE(channel->Send(OnTheWire(kind, Request(kReadVersionData))));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(channel->Receive(-1), NoError);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kSilenceMs / 2));
        const QByteArray received = channel->GetRxBuffer();
        EXPECT_TRUE(received.contains(QByteArray::fromHex("7F0011130DA5"))) << received.toHex(' ').constData();
        channel->Close();
    }
}

// Over TCP the length field says where an unstuffed frame ends: a data byte 0x7F inside it is
// not the end, noise after the end byte does not hide it; a stuffed frame ends at its only 0x7F.
TEST(ChannelReplyEnd, TcpFrameEndsWhereItsLengthSays)
{
    const QByteArray frame = Request(QByteArray::fromHex("BE7F01")).getRaw(false);
    const qsizetype data7F = frame.indexOf('\x7F');
    ASSERT_LT(data7F, frame.size() - 1);
    EXPECT_FALSE(TcpClientCommunicator::EndsWithFrameEnd(frame.left(data7F + 1) + QByteArray("\x00", 1)));
    EXPECT_TRUE(TcpClientCommunicator::EndsWithFrameEnd(frame));
    EXPECT_TRUE(TcpClientCommunicator::EndsWithFrameEnd(frame + QByteArray::fromHex("0011")));
    EXPECT_TRUE(TcpClientCommunicator::EndsWithFrameEnd(Request(QByteArray::fromHex("BE7F01")).getRaw(true) + "\x11"));
}

TEST_P(ChannelOverLink, SendDiscardsALateReplyToTheRequestBefore)
{
    PanelSimFixture sim(SimArgs());
    ASSERT_TRUE(sim.Started());
    auto channel = OpenChannel(sim);
    ASSERT_TRUE(Send(*channel, kReadVersionData));
    ASSERT_TRUE(sim.WaitForLog(QStringLiteral(" TX "), 1)); // the unread reply is on the line
    ASSERT_TRUE(Send(*channel, QByteArray::fromHex("BE02020001"))); // read zone 1
    ASSERT_EQ(channel->Receive(-1), NoError);
    EXPECT_EQ(ReplyData(*channel), QByteArray::fromHex("BE02") + QByteArray(64, '\0'));
}

TEST_P(ChannelOverLink, SilenceGivesTimedOut)
{
    PanelSimFixture sim(SimArgs({QStringLiteral("--mode"), QStringLiteral("NoReply")}));
    ASSERT_TRUE(sim.Started());
    auto channel = OpenChannel(sim);
    ASSERT_TRUE(Send(*channel, kReadVersionData));
    EXPECT_EQ(channel->Receive(200), TimedOut);
    EXPECT_EQ(channel->GetErrorSring(), KindName() + QStringLiteral(" - TIMED OUT"));
    EXPECT_TRUE(channel->GetRxBuffer().isEmpty());
}

TEST_P(ChannelOverLink, BusyPortIsRefusedUntilItsHolderCloses)
{
    PanelSimFixture sim(SimArgs());
    ASSERT_TRUE(sim.Started());
    auto first = OpenChannel(sim);
    auto second = MakeChannel(GetParam(), sim);
    ASSERT_TRUE(second->Init());
    EXPECT_FALSE(second->Open());
    EXPECT_EQ(second->GetErrorSring(), KindName() + QStringLiteral(" - PORT ALREADY IN USE"));
    EXPECT_FALSE(second->isOpen());
    ASSERT_TRUE(first->Close());
    EXPECT_TRUE(second->Open());
}

TEST_P(ChannelOverLink, InitOnAnOpenChannelGivesItsPortBack)
{
    PanelSimFixture sim(SimArgs());
    ASSERT_TRUE(sim.Started());
    auto first = OpenChannel(sim);
    ASSERT_TRUE(first->Init());
    EXPECT_FALSE(first->isOpen());
    auto second = OpenChannel(sim);
    EXPECT_TRUE(second->isOpen());
}

TEST_P(ChannelOverLink, DestroyingAnOpenChannelGivesItsPortBack)
{
    PanelSimFixture sim(SimArgs());
    ASSERT_TRUE(sim.Started());
    OpenChannel(sim).reset();
    EXPECT_TRUE(OpenChannel(sim)->isOpen());
}

TEST_P(ChannelOverLink, PageWithLineControlBytesRoundTripsUnchanged)
{
    // XON, XOFF, CR, LF and the three bytes that stuffing escapes, in a zone page whose
    // 8-bit sum is 0: a line that translated or swallowed any of them would break the page.
    QByteArray page = QByteArray::fromHex("1113 0D0A 7D7E7F 00 FF").leftJustified(63, '\x20');
    page.append(static_cast<char>(-static_cast<int>(std::accumulate(page.begin(), page.end(), 0u,
        [](unsigned sum, char c) { return sum + static_cast<unsigned char>(c); }))));
    PanelSimFixture sim(SimArgs());
    ASSERT_TRUE(sim.Started());
    auto channel = OpenChannel(sim);
    ASSERT_TRUE(Send(*channel, QByteArray::fromHex("BE03020001") + page));
    ASSERT_EQ(channel->Receive(-1), NoError);
    EXPECT_EQ(ReplyData(*channel), QByteArray::fromHex("BE03020001"));
    ASSERT_TRUE(Send(*channel, QByteArray::fromHex("BE02020001")));
    ASSERT_EQ(channel->Receive(-1), NoError);
    EXPECT_EQ(ReplyData(*channel).toHex(' '), (QByteArray::fromHex("BE02") + page).toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(Links, ChannelOverLink, testing::Values(Kind::Tcp, Kind::TcpEnciphered, Kind::Serial),
                         [](const testing::TestParamInfo<Kind>& link) {
                             return link.param == Kind::Tcp ? "Tcp" : link.param == Kind::Serial ? "Serial" : "TcpEnciphered";
                         });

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
    channel.InitCanaleTcp.Port = ntohs(address.sin_port);
    channel.InitCanaleTcp.ConnectionTimeoutMs = 1000;
    ASSERT_TRUE(channel.Init());
    EXPECT_FALSE(channel.Open());
    EXPECT_EQ(channel.GetErrorSring(), QStringLiteral("TCP - OPEN FAIL"));
    // The failed attempt holds nothing: a second one gets the same answer, not "in use".
    EXPECT_FALSE(channel.Open());
    EXPECT_EQ(channel.LastError(), ccOPEN_FAIL);
}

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
    channel.InitCanaleSeriale.portNumber = 7;
    ASSERT_TRUE(channel.Init());
    EXPECT_FALSE(channel.Close());
    EXPECT_EQ(channel.GetErrorSring(), QStringLiteral("SERIAL - CLOSE FAIL"));
}

TEST(Channel, MissingSerialDeviceFailsToOpenAndHoldsNothing)
{
    TCommunicationChannel channel;
    channel.SetChannelType(cctUSB);
    channel.InitCanaleSeriale.devicePath = QStringLiteral("/dev/qv-no-such-port");
    channel.InitCanaleSeriale.portNumber = SerialPortNames::NumberForPath(channel.InitCanaleSeriale.devicePath);
    ASSERT_TRUE(channel.Init());
    EXPECT_FALSE(channel.Open());
    EXPECT_EQ(channel.GetErrorSring(), QStringLiteral("USB - OPEN FAIL"));
    EXPECT_FALSE(channel.Open());
    EXPECT_EQ(channel.LastError(), ccOPEN_FAIL);
}
} // namespace
