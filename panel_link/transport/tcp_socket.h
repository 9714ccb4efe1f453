#pragma once
// A blocking-style TCP client over a POSIX socket: connect with a time-out, wait for data,
// read what has arrived, write everything. No thread and no Qt event loop, so the GUI thread
// and a panel's polling thread can use it in turn.
#include <QByteArray>
#include <QString>

class TcpSocket
{
public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Resolves host (name or address) and connects within timeoutMs; closes any previous link.
    bool ConnectTo(const QString& host, int port, int timeoutMs);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    enum class Wait { Data, TimedOut, Failed };
    // Waits until bytes (or the peer's end of stream) can be read.
    Wait WaitForData(int timeoutMs) const;

    // Reads what is waiting without blocking. peerClosed tells that the peer ended the stream.
    bool ReadAvailable(QByteArray& into, bool& peerClosed);
    bool WriteAll(const QByteArray& data);
    // Throws away whatever arrived and was not read (a late reply to an earlier request).
    void DiscardInput();

private:
    int fd_ = -1;
};
