#pragma once
// A line to a panel inside the test program: each receive gives the next scripted turn (a
// reply's bytes, a time-out, no data or a failure; a time-out once the script is spent), and
// the script records what the console sent, the reply time-outs it waited with and how often
// it opened and closed the line. Nothing waits, so the message manager's retry and time-out
// rules run in microseconds. The simulated panel stays the check of frames and pages.
#include "panel_link/transport/comm_transport.h"
#include "panel_link/transport/communication_channel.h"

#include <QByteArray>
#include <deque>
#include <memory>
#include <vector>

struct TransportScript {
    struct Turn {
        ERxResult result = NoError;
        QByteArray reply;
    };
    void Reply(const QByteArray& bytes) { turns.push_back({NoError, bytes}); }
    void Fail(ERxResult result) { turns.push_back({result, {}}); }

    std::deque<Turn> turns;
    bool refuseOpen = false;
    bool refuseSend = false;

    std::vector<QByteArray> sent;
    // Each receive's time-out, the transport's own when the caller gave none.
    std::vector<int> receiveTimeouts;
    int opens = 0;
    int closes = 0;
};

class ScriptedTransport final : public ICommTransport
{
public:
    ScriptedTransport(std::shared_ptr<TransportScript> script, int replyTimeoutMs)
        : script_(std::move(script)), replyTimeoutMs_(replyTimeoutMs)
    {
    }
    bool Open() override;
    bool Close() override;
    bool IsOpen() const override { return open_; }
    bool Send(const QByteArray& data) override;
    ERxResult Receive(int timeoutMs) override;
    QByteArray GetRxBuffer() override;

private:
    std::shared_ptr<TransportScript> script_;
    int replyTimeoutMs_;
    bool open_ = false;
    QByteArray rxBuffer_;
};

// From now on the channel's Init makes scripted transports of any kind on this script, with
// the reply time-out of the kind's settings (MsgTo, or ReadTimeout over TCP).
void UseScript(TCommunicationChannel& channel, std::shared_ptr<TransportScript> script);
