#pragma once
// What real-time monitoring steers of a panel's polling thread: its status, its commands,
// its poll period and the errors of its last cycle. The panel's polling thread satisfies it
// through a thin adapter; tests use a fake.
#include "panel_link/live/polling_thread.h"

class IRealTimePoller
{
public:
    virtual ~IRealTimePoller() = default;

    virtual E_ThreadStatus ThreadStatus() const = 0;
    // Waits for the thread to take the command; false when it did not.
    virtual bool SetCommand(E_ThreadCommand command) = 0;
    virtual std::uint32_t PollPeriod_ms() const = 0;
    // Whether the last cycle failed on the channel or in the panel's answers.
    virtual bool LinkFailing() const = 0;
};

// The adapter over a panel's polling thread (not owned).
class TPollingThreadPoller : public IRealTimePoller
{
public:
    explicit TPollingThreadPoller(TPollingThread& thread) : thread_(thread) {}

    E_ThreadStatus ThreadStatus() const override { return thread_.ThreadStatus(); }
    bool SetCommand(E_ThreadCommand command) override { return thread_.SetCommand(command); }
    std::uint32_t PollPeriod_ms() const override { return thread_.PollPeriod_ms(); }
    bool LinkFailing() const override { return thread_.CommChannelErrorCode() != cceNONE || thread_.PollingErrorCode() != 0; }

private:
    TPollingThread& thread_;
};
