/*
 * Builds what a message-manager test runs against the simulator. SimChannel fills a serial or TCP
 * channel from the simulator's pty path and ports. FakePanel stores whatever the manager imports
 * in plain vectors that the test inspects. SimRun::Manager wires the channel, the fake timing and
 * the fake panel into a fresh ManagerUnderTest.
 */
#include "test_support/panel_link/message_manager_fixture.h"

#include "common/settings/qv_exception.h"
#include "panel_link/live/log_page_records.h"
#include "panel_link/transport/serial_port_names.h"

const char* const kSimKey = "000102030405060708090A0B0C0D0E0F";

namespace {
// Used both as the serial message time-out and as the TCP read time-out.
constexpr int kReplyTimeoutMs = 1000;

QString LanguageRoot()
{
    return qEnvironmentVariable("QV_RUNTIME_DIR") + QStringLiteral("/language");
}
} // namespace

// dir_ is declared before settings_, so the temporary folder already exists when settings_ takes
// its paths.
ConsoleServices::ConsoleServices()
    : settings_(dir_.filePath(QStringLiteral("console")), dir_.path(), dir_.path()),
      languages_(LanguageRoot(), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"), QStringLiteral("ln1"))
{
}

TXmlClipboard& ConsoleServices::AppClipboard()
{
    throw QvException(QStringLiteral("no copy buffer in link tests"));
}

std::unique_ptr<TCommunicationChannel> SimChannel(SimLink link, const PanelSimFixture& sim, const QByteArray& key)
{
    auto channel = std::make_unique<TCommunicationChannel>();
    // The serial case returns early and leaves the TCP settings untouched. Board puts the board
    // port in both Port and BoardPort, while Tcp uses the panel port. An empty key leaves
    // EncryptionKey at its default.
    if (link == SimLink::Serial) {
        channel->SetChannelType(cctSERIAL);
        channel->InitCanaleSeriale.devicePath = sim.PtyPath();
        channel->InitCanaleSeriale.portNumber = SerialPortNames::NumberForPath(sim.PtyPath());
        channel->InitCanaleSeriale.MsgTo = kReplyTimeoutMs;
        return channel;
    }
    channel->SetChannelType(cctTCP);
    STcpClientInit& tcp = channel->InitCanaleTcp;
    tcp.Host = QStringLiteral("127.0.0.1");
    tcp.Port = link == SimLink::Board ? sim.BoardPort() : sim.TcpPort();
    if (link == SimLink::Board)
        tcp.BoardPort = sim.BoardPort();
    tcp.ConnectionTimeoutMs = 2000;
    tcp.ReadTimeout = kReplyTimeoutMs;
    if (!key.isEmpty())
        tcp.EncryptionKey = key;
    return channel;
}

std::optional<TVersionNumber> FakePanel::FirmwareVersion(EMcuId_Type processor) const
{
    const auto found = firmware.find(processor);
    return found != firmware.end() ? std::optional<TVersionNumber>(found->second) : std::nullopt;
}

void FakePanel::SetFirmwareVersion(EMcuId_Type processor, const QString& version)
{
    // A processor missing from the map is ignored, not added.
    if (const auto found = firmware.find(processor); found != firmware.end())
        found->second.FromString(version);
}

bool FakePanel::ImportPanelIdPage(const QByteArray& page)
{
    // A page shorter than 59 bytes gives fewer than four ID bytes. Example: byte 0xB0 becomes
    // 0x30.
    panelId = page.mid(55, 4);
    for (char& c : panelId)
        c = static_cast<char>(c & 0x7F);
    return true;
}

bool FakePanel::ImportLogPage(const QByteArray& page, bool realTimeLog, int& counter)
{
    // The record size is 16 bytes for the QV733 family and 32 otherwise. On a page that
    // LogPageRecords rejects, the list and the counter stay as they were.
    const std::optional<std::vector<QByteArray>> records = LogPageRecords(page, type == Epanel_Type::ptQV733 ? 16 : 32);
    if (!records)
        return false;
    std::vector<QByteArray>& list = realTimeLog ? rtLog : log;
    // Inserting each record at the front reverses the page: records A, B, C are stored as C, B, A,
    // ahead of any stored earlier.
    for (const QByteArray& record : *records)
        list.insert(list.begin(), record);
    counter += static_cast<int>(records->size());
    return true;
}

bool FakePanel::ImportRtPanelStatus(std::uint16_t status)
{
    panelStatus.push_back(status);
    return true;
}

bool FakePanel::ImportRtZoneStatus(std::uint8_t zoneGroup, const QByteArray& page)
{
    zoneStatus.emplace_back(zoneGroup, page);
    return true;
}

bool FakePanel::ImportRtLoopStatus(EqvRtLoopStsParam_Type kind, int logicLoop, const QByteArray& reply)
{
    loopStatus.emplace_back(kind, logicLoop, reply);
    return true;
}

ManagerUnderTest& SimRun::Manager(SimLink link, const QByteArray& key)
{
    // Each call replaces the channel and the manager. The manager gets raw pointers to the channel
    // and the panel, so the SimRun must outlive its use. With FakeTiming, a raised 5000 ms
    // time-out becomes 50 ms.
    channel = SimChannel(link, sim, key);
    manager = std::make_unique<ManagerUnderTest>(QStringLiteral("MessageManager"), nullptr, channel.get(), &panel);
    manager->SetTiming(&timing);
    manager->SetInstPwdForComms(QStringLiteral("39472"));
    return *manager;
}

SIpBoardSettings SimBoardSettings(const PanelSimFixture& sim)
{
    SIpBoardSettings settings;
    settings.IpBoardPort = sim.BoardPort();
    settings.PassThroughPort = sim.TcpPort();
    settings.Receivers.resize(3);
    return settings;
}

const char* SimLinkName(SimLink link)
{
    switch (link) {
    case SimLink::Serial:
        return "Serial";
    case SimLink::Tcp:
        return "Tcp";
    case SimLink::Board:
        return "Board";
    }
    return "";
}
