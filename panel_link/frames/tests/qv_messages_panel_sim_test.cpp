// Requests built by the message classes, answered by the simulated panel (written apart from
// this code) and turned into replies by the factory: both sides agree on every byte.
#include "panel_link/frames/quorvanta_msg_factory.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/qv_to_pc_msg_error.h"
#include "panel_link/frames/wire_bytes.h"
#include "panel_link/transport/tcp_socket.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <gtest/gtest.h>

namespace {
using enum EqvProgrammingPage_Type;
// The panel index the simulator answers to; a request to 'A' comes back as a Wrong Panel Index
// error reply.
constexpr std::uint8_t kPanelAddress = '>';
// A 256-byte page plus the command and header bytes is more than one length byte can count, so
// these frames use both bytes of the length field.
constexpr int kOptionsPageSize = 256;

// Plain TCP carries frames unstuffed and in clear; the length field tells where one ends.
class SimLink
{
public:
    // Connects to the simulator on the loopback address with a 2000 ms limit; each test asserts
    // Connected before any exchange.
    explicit SimLink(const PanelSimFixture& sim)
    {
        connected_ = socket_.ConnectTo(QStringLiteral("127.0.0.1"), sim.TcpPort(), 2000);
    }
    bool Connected() const { return connected_; }

    // Sends the request unstuffed, reads one whole reply frame and lets the factory parse and fill
    // it; a parse error is recorded as a test failure but the reply is still returned for the
    // caller's own checks.
    std::unique_ptr<QuorVantaMessage> Exchange(const QuorVantaMessage& request)
    {
        EXPECT_TRUE(socket_.WriteAll(request.getRaw(false)));
        QByteArray frame;
        bool peerClosed = false;
        // Three bytes are needed before the two-byte length at offset 1 can be read; the frame is
        // complete at length plus 4 bytes, e.g. 8 bytes for a length of 4.
        while (frame.size() < 3 || frame.size() < WireBytes::WordAt(frame, 1) + 4) {
            // A timeout, a failed read or a closed peer ends the loop with whatever arrived, and
            // the factory then reports the short frame.
            if (socket_.WaitForData(2000) != TcpSocket::Wait::Data || !socket_.ReadAvailable(frame, peerClosed) || peerClosed) {
                break;
            }
        }
        // false because plain TCP carries the frame unstuffed; true fills the reply from its data.
        auto reply = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(frame, false, true);
        EXPECT_TRUE(reply->lastError().isEmpty()) << reply->lastError().toStdString();
        return reply;
    }

private:
    TcpSocket socket_;
    bool connected_ = false;
};

// Casts to the expected reply class; on a mismatch it records a failure naming the actual class
// and returns one shared default-constructed Reply, so the test's getter calls still run.
template <class Reply>
const Reply& As(const std::unique_ptr<QuorVantaMessage>& message)
{
    const auto* reply = dynamic_cast<const Reply*>(message.get());
    EXPECT_NE(reply, nullptr) << typeid(*message).name();
    static const Reply empty;
    return reply != nullptr ? *reply : empty;
}

// Bytes 0x7D..0x7F included, so that plain TCP carries them unescaped; the request closes
// the page's checksum.
QByteArray CountingPage(int size)
{
    QByteArray page(size, '\0');
    // Every byte but the last counts up from 0x60, so a 64-byte page holds 0x60 to 0x9E; the last
    // byte stays 0 for the request to replace with the checksum when asked to close it.
    for (int i = 0; i < size - 1; ++i) {
        page[i] = static_cast<char>(0x60 + i);
    }
    return page;
}
} // namespace

TEST(QvMessagesWithPanelSim, ReadsVersionAndWritesAndReadsBackPages)
{
    PanelSimFixture sim;
    ASSERT_TRUE(sim.Started());
    SimLink link(sim);
    ASSERT_TRUE(link.Connected());

    // The simulator answers with version 1 in slot 0, test version 40 and panel type 4.
    const auto version = link.Exchange(PcToQvMsgReadVer(kPanelAddress));
    EXPECT_EQ(As<QvToPcMsgReadVer>(version).getMajorVersion(0), 1);
    EXPECT_EQ(As<QvToPcMsgReadVer>(version).getTestVersion(0), 40);
    EXPECT_EQ(As<QvToPcMsgReadVer>(version).getPanelType(), 4);

    // A 256-byte page comes back in a frame whose length needs both bytes.
    QByteArray page;
    auto options = link.Exchange(PcToQvMsgReadParameter(ppPANEL_OPTIONS, 0, 0));
    ASSERT_NE(dynamic_cast<QvToPcMsgReadParameter*>(options.get()), nullptr);
    // The options page must come back exactly 256 bytes long and pass the complemented checksum.
    EXPECT_TRUE(options->getPageData(page, kOptionsPageSize, true, true)) << options->lastError().toStdString();

    const QByteArray zone = CountingPage(64);
    // true closes the page: the request writes the checksum into the last byte, which is why only
    // the first 63 bytes are compared below.
    const auto written = link.Exchange(PcToQvMsgWriteSinglePage(ppZONE, 0, 2, zone, true));
    EXPECT_NE(dynamic_cast<const QvToPcMsgWriteSinglePage*>(written.get()), nullptr) << written->toHexString().toStdString();
    auto read = link.Exchange(PcToQvMsgReadParameter(ppZONE, 0, 2));
    ASSERT_TRUE(read->getPageData(page, 64, true, true)) << read->lastError().toStdString();
    EXPECT_EQ(page.left(63), zone.left(63));

    // A 256-byte page is written in one frame whose length needs both bytes too.
    const QByteArray options256 = CountingPage(kOptionsPageSize);
    // Closed as well, so the comparison below leaves out the last byte, which the request replaced
    // with the checksum.
    const auto writtenOptions = link.Exchange(PcToQvMsgWriteSinglePage(ppPANEL_OPTIONS, 0, 0, options256, true));
    EXPECT_NE(dynamic_cast<const QvToPcMsgWriteSinglePage*>(writtenOptions.get()), nullptr)
        << writtenOptions->toHexString().toStdString();
    read = link.Exchange(PcToQvMsgReadParameter(ppPANEL_OPTIONS, 0, 0));
    ASSERT_TRUE(read->getPageData(page, kOptionsPageSize, true, true)) << read->lastError().toStdString();
    EXPECT_EQ(page.left(kOptionsPageSize - 1), options256.left(kOptionsPageSize - 1));
}

TEST(QvMessagesWithPanelSim, BlockPagesTakeEffectAtTheWritingEnd)
{
    PanelSimFixture sim;
    ASSERT_TRUE(sim.Started());
    SimLink link(sim);
    ASSERT_TRUE(link.Connected());

    QByteArray zone(64, '\x11');
    // A block page is only staged: reading the zone back before the writing end still gives the
    // old all-zero page.
    const auto staged = link.Exchange(PcToQvMsgWriteBlockPage(ppZONE, 0, 1, zone, true));
    EXPECT_NE(dynamic_cast<const QvToPcMsgWriteBlockPage*>(staged.get()), nullptr);
    QByteArray page;
    // Read without checks, so the old zero page is returned as it is for the comparison below.
    ASSERT_TRUE(link.Exchange(PcToQvMsgReadParameter(ppZONE, 0, 1))->getPageData(page, 64, false, false));
    EXPECT_EQ(page, QByteArray(64, '\0'));

    // The writing end makes the staged page take effect, after which the read passes the checksum
    // and holds the written bytes.
    const auto end = link.Exchange(PcToQvMsgWritingEnd());
    EXPECT_NE(dynamic_cast<const QvToPcMsgWritingEnd*>(end.get()), nullptr);
    ASSERT_TRUE(link.Exchange(PcToQvMsgReadParameter(ppZONE, 0, 1))->getPageData(page, 64, true, true));
    EXPECT_EQ(page.left(63), zone.left(63));
}

TEST(QvMessagesWithPanelSim, RefusalsArriveAsErrorReplies)
{
    PanelSimFixture sim;
    ASSERT_TRUE(sim.Started());
    SimLink link(sim);
    ASSERT_TRUE(link.Connected());

    const auto wrongPanel = link.Exchange(PcToQvMsgReadVer('A'));
    EXPECT_EQ(As<QvToPcMsgError>(wrongPanel).getErrorString(), QStringLiteral("QVE:[0x14] Wrong Panel Index\r\n"));

    // A page whose checksum was not closed.
    const auto badPage = link.Exchange(PcToQvMsgWriteSinglePage(ppZONE, 0, 1, QByteArray(64, '\1'), false));
    EXPECT_EQ(As<QvToPcMsgError>(badPage).getErrorCode(), EQvErrorMessageCode_Type::emcWRONG_PAGE_CKSUM);
}
