#pragma once
// The clock page's panel commands: read and send the date and time, read and send the
// daylight-saving table, and put the built-in table back after a question.
class TFrameClockPage;

class TClockCommands
{
public:
    explicit TClockCommands(TFrameClockPage& page) : page_(page) {}

    void ReadDateTime();
    void SendDateTime();
    void ReadTable();
    void SendTable();
    void ResetTable();

private:
    enum class EClockPart { DateTime, Table };
    void Read(EClockPart part);
    void Send(EClockPart part);

    TFrameClockPage& page_;
};
