#pragma once
// The message manager's waits: the pause before a repeated attempt, the IP board's restart
// time, and the longer reply time-outs some operations set on the channel. Injected so that a
// test runs the failure paths in milliseconds.
class IMessageManagerTiming
{
public:
    virtual ~IMessageManagerTiming() = default;
    virtual void Sleep(int ms) = 0;
    // The reply time-out to set on the channel when an operation raises it to `ms`.
    virtual int RaisedReplyTimeoutMs(int ms) = 0;
};

// Sleeps and raises exactly as asked.
IMessageManagerTiming& RealMessageManagerTiming();
