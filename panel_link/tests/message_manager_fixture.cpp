/*
 * Sets up what a message manager test needs against the panel simulator: core services with
 * settings in a temporary folder and the runtime's English texts, and a channel for one of three
 * links with short reply time-outs.
 */
#include "panel_link/tests/message_manager_fixture.h"

#include "common/qv_exception.h"
#include "panel_link/serial_port_names.h"

const char* const kSimKey = "000102030405060708090A0B0C0D0E0F";

namespace {
// Used as both the serial MsgTo and the TCP ReadTimeout, so every link waits the same time for a
// reply.
constexpr int kReplyTimeoutMs = 1000;

QString LanguageRoot()
{
    return qEnvironmentVariable("QV_RUNTIME_DIR") + QStringLiteral("/language");
}
} // namespace

// dir_ is declared before settings_, so the temporary folder exists when settings_ is given its
// paths.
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
    // The Board link connects to the board port and also records it as BoardPort; Tcp connects to
    // the panel port and leaves BoardPort as it was.
    tcp.Port = link == SimLink::Board ? sim.BoardPort() : sim.TcpPort();
    if (link == SimLink::Board)
        tcp.BoardPort = sim.BoardPort();
    tcp.ConnectionTimeoutMs = 2000;
    tcp.ReadTimeout = kReplyTimeoutMs;
    // An empty key leaves EncryptionKey at its default.
    if (!key.isEmpty())
        tcp.EncryptionKey = key;
    return channel;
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
