#pragma once
// How one exchange travels on a panel's channel: stuffed or not, enciphered or not, and with
// the IP board's header or not. Serial and USB lines always carry stuffed clear frames. Over
// TCP the panel's pass-through port carries unstuffed frames, the IP board's own port stuffed
// ones behind a 5-byte header; any key other than 32 '0' characters enciphers both.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class TCommunicationChannel;

struct SLinkOptions {
    bool stuffed = true;
    bool enciphered = false;
    bool boardHeader = false;
    QString keyText;  // the 32 key characters; used only when enciphered
};

// A request to the panel: over TCP stuffed only when the channel's port is the board port of
// the panel's IP communicator (none: never).
SLinkOptions PanelLinkOptions(const TCommunicationChannel& channel, std::optional<int> ipCommunicatorBoardPort);

// A request to the IP board: over TCP header and stuffing when the channel's port is its own
// board port.
SLinkOptions IpBoardLinkOptions(const TCommunicationChannel& channel);

// The frame to send: enciphered as a whole when the options say so.
QByteArray WrapPanelFrame(const QByteArray& raw, const SLinkOptions& options);
// The received frame, deciphered when the options say so.
QByteArray UnwrapPanelFrame(const QByteArray& received, const SLinkOptions& options);

// Deciphers a reply and cuts it just after its last 0x7F byte, which drops the zero fill of
// the last cipher block; without any 0x7F the bytes stay whole for the frame parser to refuse.
QByteArray DecipherFrame(QByteArrayView enciphered, const QString& keyText);
