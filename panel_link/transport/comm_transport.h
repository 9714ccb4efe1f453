#pragma once
// What a channel needs of the transport of its kind: raw bytes over one line to the panel.
// The serial and TCP communicators are the system's transports; tests put scripted ones in.
#include "panel_link/transport/comm_types.h"

#include <QByteArray>
#include <memory>

class ICommTransport
{
public:
    virtual ~ICommTransport() = default;
    virtual bool Open() = 0;
    virtual bool Close() = 0;
    virtual bool IsOpen() const = 0;
    // Discards stale input first, so a late answer to an earlier request cannot pass for the
    // answer to this one.
    virtual bool Send(const QByteArray& data) = 0;
    // A negative timeout means the transport's own reply time-out.
    virtual ERxResult Receive(int timeoutMs) = 0;
    // What the last receive collected; the buffer is emptied.
    virtual QByteArray GetRxBuffer() = 0;
};

// A transport made from a channel's settings. A transport is made even from settings it
// cannot use, so that opening it fails as with the real line; ready tells whether they were.
struct SMadeTransport {
    std::unique_ptr<ICommTransport> transport;
    bool ready = false;
};
