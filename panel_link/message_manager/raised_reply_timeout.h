#pragma once
// A longer reply time-out for the requests of one operation (a peripheral that needs seconds
// to answer): the channel's own setting (MsgTo of a serial or USB line, ReadTimeout over TCP)
// is saved, the channel closed and initialised with the longer value, and at the end of the
// scope the saved value is put back and the channel initialised again.
class TCommunicationChannel;

class TRaisedReplyTimeout
{
public:
    // A null channel is left alone.
    TRaisedReplyTimeout(TCommunicationChannel* channel, int timeoutMs);
    ~TRaisedReplyTimeout();
    TRaisedReplyTimeout(const TRaisedReplyTimeout&) = delete;
    TRaisedReplyTimeout& operator=(const TRaisedReplyTimeout&) = delete;

private:
    int& Setting() const;

    TCommunicationChannel* channel_;
    int saved_ = 0;
};
