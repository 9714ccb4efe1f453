#pragma once
// The IP page's board commands: read and send the board settings, reset the board, reset it
// to its factory defaults and upgrade its firmware from a package. Each runs inside one panel
// operation and shows the board's steps on the installation view's progress bar.
#include <functional>

class TFrameIpPage;

class TIpCommands
{
public:
    // How the commands wait for the board: the GUI keeps painting meanwhile.
    using BoardWait = std::function<void(int ms)>;
    static constexpr int kRestartWait_ms = 30000;
    static constexpr int kSettleWait_ms = 100;
    // The address the board takes back on a factory reset (its firmware's default).
    static constexpr const char* kFactoryIpAddress = "192.168.1.100";

    explicit TIpCommands(TFrameIpPage& page) : page_(page) {}

    // Tests replace the wait; an empty one restores the event-loop wait.
    static void SetBoardWait(BoardWait wait);

    void Read();
    void Send();
    void Reset();
    void FactoryReset();
    void FirmwareUpgrade();

private:
    TFrameIpPage& page_;
};
