/*
 * Builds the options for one exchange from a channel's TCP settings, and enciphers or deciphers
 * whole frames with AES when those options say so; channels of other kinds get the defaults,
 * stuffed and clear.
 */
#include "panel_link/transport/link_options.h"

#include "common/codecs/aes_cipher.h"
#include "panel_link/transport/communication_channel.h"

namespace {
SLinkOptions TcpOptions(const TCommunicationChannel& channel, bool boardPort)
{
    const STcpClientInit& tcp = channel.InitCanaleTcp;
    return SLinkOptions{boardPort, tcp.IsEnciphered(), false, QString::fromLatin1(tcp.EncryptionKey)};
}
} // namespace

SLinkOptions PanelLinkOptions(const TCommunicationChannel& channel, std::optional<int> ipCommunicatorBoardPort)
{
    if (channel.ChannelType() != cctTCP)
        return {};
    // An empty optional never equals the port, so without an IP communicator frames to the panel
    // go unstuffed.
    return TcpOptions(channel, ipCommunicatorBoardPort == channel.InitCanaleTcp.Port);
}

SLinkOptions IpBoardLinkOptions(const TCommunicationChannel& channel)
{
    if (channel.ChannelType() != cctTCP)
        return {};
    SLinkOptions options = TcpOptions(channel, channel.InitCanaleTcp.Port == channel.InitCanaleTcp.BoardPort);
    // The header goes only with the board port, the same condition that turns on stuffing.
    options.boardHeader = options.stuffed;
    return options;
}

QByteArray WrapPanelFrame(const QByteArray& raw, const SLinkOptions& options)
{
    return options.enciphered ? AesEncryptString(raw, options.keyText) : raw;
}

QByteArray UnwrapPanelFrame(const QByteArray& received, const SLinkOptions& options)
{
    return options.enciphered ? DecipherFrame(received, options.keyText) : received;
}

QByteArray DecipherFrame(QByteArrayView enciphered, const QString& keyText)
{
    QByteArray plain = AesDecryptString(enciphered, keyText);
    // For example, 32 deciphered bytes whose last 0x7F is at index 19 keep their first 20.
    const qsizetype end = plain.lastIndexOf('\x7F');
    if (end >= 0)
        plain.truncate(end + 1);
    return plain;
}
