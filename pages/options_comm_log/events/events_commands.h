#pragma once
// The events page's commands: read the codes, targets and messages of the panel events, send
// them (closed by one writing end, then the PSTN board's programming when its settings went
// too), and reset the Contact-ID and SIA codes to their defaults after a question.
class TFrameEventsPage;

class TEventsCommands
{
public:
    explicit TEventsCommands(TFrameEventsPage& page) : page_(page) {}

    void Read();
    void Send();
    void ResetCodes();

private:
    bool PstnEnabled() const;

    TFrameEventsPage& page_;
};
