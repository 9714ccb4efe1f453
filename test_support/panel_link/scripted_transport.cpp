/*
 * Plays a TransportScript back as an ICommTransport: every receive takes the next scripted turn,
 * and every open, close, send and waited time-out is recorded in that same shared script.
 */
#include "test_support/panel_link/scripted_transport.h"

#include <utility>

bool ScriptedTransport::Open()
{
    if (script_->refuseOpen)
        return false;
    ++script_->opens;
    open_ = true;
    return true;
}

bool ScriptedTransport::Close()
{
    // Counts a close only when the line was open, so closing twice counts once; it always reports
    // success.
    if (open_)
        ++script_->closes;
    open_ = false;
    return true;
}

bool ScriptedTransport::Send(const QByteArray& data)
{
    if (!open_ || script_->refuseSend)
        return false;
    script_->sent.push_back(data);
    return true;
}

ERxResult ScriptedTransport::Receive(int timeoutMs)
{
    if (!open_)
        return Error;
    // A negative time-out means the caller gave none, so the transport's own is recorded:
    // Receive(-1) with a MsgTo of 500 records 500.
    script_->receiveTimeouts.push_back(timeoutMs < 0 ? replyTimeoutMs_ : timeoutMs);
    if (script_->turns.empty())
        return TimedOut;
    TransportScript::Turn turn = std::move(script_->turns.front());
    script_->turns.pop_front();
    rxBuffer_ = std::move(turn.reply);
    return turn.result;
}

QByteArray ScriptedTransport::GetRxBuffer()
{
    // Hands over the reply and empties the buffer, so a second call gives an empty array.
    return std::exchange(rxBuffer_, QByteArray());
}

void UseScript(TCommunicationChannel& channel, std::shared_ptr<TransportScript> script)
{
    // The maker captures the shared script, so every transport Init makes, of either kind, reads
    // and records on one script.
    channel.SetTransportMaker([script](EcommChanType kind, const SSerialInit& serial, const STcpClientInit& tcp) {
        const int replyTimeoutMs = kind == cctTCP ? tcp.ReadTimeout : serial.MsgTo;
        return SMadeTransport{std::make_unique<ScriptedTransport>(script, replyTimeoutMs), true};
    });
}
