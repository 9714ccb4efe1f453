#pragma once
// The frame of every command that works on the panel or on the installation. When another
// command holds the busy flag it does nothing (Acquired() is false); otherwise it holds the
// flag and shows the progress area with the given number of steps, and on every way out,
// exceptions included, it resumes real time if it paused it, hides the progress area and
// clears the flag.
#include <QString>

class IOperationHost;

class TPanelOperation
{
public:
    // A negative number of steps leaves the progress area as it is (hidden).
    TPanelOperation(IOperationHost& host, int steps);
    ~TPanelOperation();
    TPanelOperation(const TPanelOperation&) = delete;
    TPanelOperation& operator=(const TPanelOperation&) = delete;

    bool Acquired() const { return acquired_; }
    // For a command that shows the progress area itself as it goes: hidden on the way out too.
    void HideProgressOnExit() { shown_ = acquired_; }
    // For a command that shows the progress area only once under way (after a question): the
    // area reset to that many steps and shown, and hidden on the way out.
    void ShowProgress(int steps);
    // When real time runs: "Pausing Real Time.." and PAUSE; false when the thread does not
    // take the command (the caller reports it). True when nothing had to be paused.
    [[nodiscard]] bool PauseRealTime();
    bool PausedRealTime() const { return paused_; }
    // "Resuming Real Time.." and RUN now, when this operation paused it; else nothing.
    void ResumeRealTime();
    // One step of the bar with its texts (an empty text leaves its line).
    void Step(const QString& bold, const QString& normal = {});

private:
    IOperationHost& host_;
    bool acquired_;
    bool shown_ = false;
    bool paused_ = false;
};
