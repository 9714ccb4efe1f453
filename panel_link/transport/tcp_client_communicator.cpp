/*
 * Carries the raw bytes of a TCP channel over one TcpSocket. Initialize checks and stores the
 * address and time-outs, Open connects, and Send drops unread input before writing. Receive
 * gathers chunks into rxBuffer_ until the reply-end rule accepts them, the peer closes, or no new
 * byte comes for the silence time. The rule defaults to EndsWithFrameEnd, and GetRxBuffer empties
 * the buffer as it returns it.
 */
#include "panel_link/transport/tcp_client_communicator.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {
constexpr char kFrameStart = '\x7E';
constexpr char kFrameEnd = '\x7F';
constexpr qsizetype kFrameHead = 3;  // start byte and 16-bit length
} // namespace

bool TcpClientCommunicator::EndsWithFrameEnd(const QByteArray& received)
{
    if (received.isEmpty())
        return false;
    if (received.back() == kFrameEnd)
        return true;
    // Noise after the end byte must not hold the reply back. The end byte lies where the length
    // field puts it (unstuffed frame) or later as the first 0x7F there (stuffed frame); an
    // earlier 0x7F is a data byte of an unstuffed frame still arriving.
    const qsizetype start = received.indexOf(kFrameStart);
    if (start < 0 || received.size() < start + kFrameHead)
        return false;
    // The length is big-endian in the two bytes after the start byte: 0x00 0x05 with the start at
    // offset 0 makes the search begin at 3 + 5 = 8.
    const qsizetype length = static_cast<unsigned char>(received[start + 1]) << 8 | static_cast<unsigned char>(received[start + 2]);
    return received.indexOf(kFrameEnd, start + kFrameHead + length) >= 0;
}

bool TcpClientCommunicator::Initialize(const QString& host, int port, int connectionTimeoutMs, int readTimeoutMs)
{
    if (host.isEmpty() || port < 0 || port > 65535 || connectionTimeoutMs < 0 || readTimeoutMs < 0)
        return false;
    host_ = host;
    port_ = port;
    connectionTimeoutMs_ = connectionTimeoutMs;
    readTimeoutMs_ = readTimeoutMs;
    return true;
}

bool TcpClientCommunicator::Open()
{
    return socket_.ConnectTo(host_, port_, connectionTimeoutMs_);
}

bool TcpClientCommunicator::Close()
{
    socket_.Close();
    return true;
}

bool TcpClientCommunicator::Send(const QByteArray& data)
{
    if (!socket_.IsOpen())
        return false;
    socket_.DiscardInput();
    return socket_.WriteAll(data);
}

ERxResult TcpClientCommunicator::Receive(int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    if (!socket_.IsOpen())
        return Error;
    rxBuffer_.clear();
    const auto silence = std::chrono::milliseconds(timeoutMs < 0 ? readTimeoutMs_ : timeoutMs);
    auto deadline = Clock::now() + silence;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A deadline already passed waits zero ms, so data already there is still read before a
        // time-out is reported.
        const auto wait = socket_.WaitForData(static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (wait == TcpSocket::Wait::TimedOut)
            return rxBuffer_.isEmpty() ? TimedOut : NoError;
        if (wait == TcpSocket::Wait::Failed)
            return Error;
        bool peerClosed = false;
        const qsizetype before = rxBuffer_.size();
        if (!socket_.ReadAvailable(rxBuffer_, peerClosed))
            return Error;
        if (replyEnd_(rxBuffer_))
            return NoError;
        // A closed stream ends the receive with what came; with nothing received it counts as an
        // error, not a time-out.
        if (peerClosed)
            return rxBuffer_.isEmpty() ? Error : NoError;
        // Only a chunk that brought bytes restarts the silence.
        if (rxBuffer_.size() > before)
            deadline = Clock::now() + silence;
    }
}

QByteArray TcpClientCommunicator::GetRxBuffer()
{
    return std::exchange(rxBuffer_, QByteArray());
}
