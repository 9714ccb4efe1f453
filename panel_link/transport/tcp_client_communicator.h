#pragma once
// The TCP transport of a channel: raw bytes over one connection to the panel's IP interface.
// A receive collects chunks until the reply is complete or the line stays silent for the
// time-out, so a reply that reaches us in several segments arrives whole.
#include "panel_link/transport/comm_transport.h"
#include "panel_link/transport/comm_types.h"
#include "panel_link/transport/tcp_socket.h"

#include <QByteArray>
#include <QString>
#include <functional>

class TcpClientCommunicator final : public ICommTransport
{
public:
    // Tells whether the bytes received so far form a whole reply.
    using ReplyEndRule = std::function<bool(const QByteArray&)>;
    static bool EndsWithFrameEnd(const QByteArray& received);

    bool Initialize(const QString& host, int port, int connectionTimeoutMs, int readTimeoutMs);
    void SetReplyEndRule(ReplyEndRule rule) { replyEnd_ = std::move(rule); }

    // Connects and disconnects.
    bool Open() override;
    bool Close() override;
    bool IsOpen() const override { return socket_.IsOpen(); }

    bool Send(const QByteArray& data) override;
    // A negative timeout means the read time-out of Initialize.
    ERxResult Receive(int timeoutMs) override;
    QByteArray GetRxBuffer() override;

private:
    TcpSocket socket_;
    QString host_;
    int port_ = 0;
    int connectionTimeoutMs_ = 15000;
    int readTimeoutMs_ = 5000;
    QByteArray rxBuffer_;
    ReplyEndRule replyEnd_ = EndsWithFrameEnd;
};
