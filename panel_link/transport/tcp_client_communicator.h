#pragma once
// The TCP transport of a channel: raw bytes over one connection to the panel's IP interface.
// A receive collects chunks until the reply is complete or the line stays silent for the
// time-out, so a reply that reaches us in several segments arrives whole.
#include "panel_link/transport/comm_types.h"
#include "panel_link/transport/tcp_socket.h"

#include <QByteArray>
#include <QString>
#include <functional>

class TcpClientCommunicator
{
public:
    // Tells whether the bytes received so far form a whole reply.
    using ReplyEndRule = std::function<bool(const QByteArray&)>;
    static bool EndsWithFrameEnd(const QByteArray& received);

    bool Initialize(const QString& host, int port, int connectionTimeoutMs, int readTimeoutMs);
    void SetReplyEndRule(ReplyEndRule rule) { replyEnd_ = std::move(rule); }

    bool Connect();
    bool Disconnect();
    bool isConnected() const { return socket_.IsOpen(); }

    // Discards stale input first, so a late answer to an earlier request cannot pass for
    // the answer to this one.
    bool Send(const QByteArray& data);
    // A negative timeout means the read time-out of Initialize.
    ERxResult Receive(int timeoutMs);
    QByteArray GetRxBuffer();

private:
    TcpSocket socket_;
    QString host_;
    int port_ = 0;
    int connectionTimeoutMs_ = 15000;
    int readTimeoutMs_ = 5000;
    QByteArray rxBuffer_;
    ReplyEndRule replyEnd_ = EndsWithFrameEnd;
};
