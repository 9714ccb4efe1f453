/*
 * Builds the transport for a channel kind from its init settings and tells whether Initialize
 * accepted them; the caller receives the transport even when it did not.
 */
#include "panel_link/transport/system_transports.h"

#include "common/codecs/aes_cipher.h"
#include "panel_link/transport/enciphered_reply_end.h"
#include "panel_link/transport/serial_port_communicator.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_link/transport/tcp_client_communicator.h"

namespace {
SMadeTransport MakeSerial(const SSerialInit& s)
{
    auto transport = std::make_unique<SerialPortCommunicator>();
    // An explicit device path wins. Otherwise the port number is turned into a path, which is
    // empty for a number no device holds.
    const QString path = s.devicePath.isEmpty() ? SerialPortNames::PathForNumber(s.portNumber) : s.devicePath;
    const bool ready = transport->Initialize(path, s.br, s.db, s.pb, s.sb, s.fc, s.MsgTo, s.ChrMsgEnd);
    return {std::move(transport), ready};
}

SMadeTransport MakeTcp(const STcpClientInit& t)
{
    auto transport = std::make_unique<TcpClientCommunicator>();
    if (t.IsEnciphered()) {
        const QString key = QString::fromLatin1(t.EncryptionKey);
        // A key text the check refuses gives a transport marked not ready, with no reply-end rule
        // set and Initialize never called.
        if (!IsAesKeyText(key))
            return {std::move(transport), false};
        // The IP board's own port puts its header before the frame.
        transport->SetReplyEndRule(EncipheredReplyEnd(key, t.Port == t.BoardPort));
    }
    const bool ready = transport->Initialize(t.Host, t.Port, t.ConnectionTimeoutMs, t.ReadTimeout);
    return {std::move(transport), ready};
}
} // namespace

SMadeTransport MakeSystemTransport(EcommChanType kind, const SSerialInit& serial, const STcpClientInit& tcp)
{
    switch (kind) {
    case cctSERIAL:
    case cctUSB:
        return MakeSerial(serial);
    case cctTCP:
        return MakeTcp(tcp);
    case cctNONE:
        break;
    }
    return {};
}
