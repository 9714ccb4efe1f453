#pragma once
// The worker thread of real-time monitoring, one per panel. While RUNNING it keeps the
// panel's channel open, calls the panel's poll cycle once per period, and closes the channel
// after too many missed answers in a row (the next cycle reopens it). The GUI steers it with
// PAUSE, RUN and STOP and waits for the matching status; it uses the channel itself only
// while the thread is not RUNNING.
#include "panel_link/transport/comm_types.h"

#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class TCommunicationChannel;

enum E_ThreadStatus : std::uint8_t { tsINITIALISING, tsIDLING, tsRUNNING, tsDEAD };
enum E_ThreadCommand : std::uint8_t { tcNONE, tcPAUSE, tcRUN, tcSTOP };

class TPollingThread
{
public:
    // Returns an EmmErrorCode of the message manager, 0 for success.
    using PollCycle = std::function<std::uint16_t()>;
    static constexpr std::uint32_t kDefaultPollPeriodMs = 5000;
    static constexpr std::uint32_t kMinPollPeriodMs = 100;

    // Starts the thread at once; a null channel throws QvException.
    TPollingThread(TCommunicationChannel* channel, const QString& name);
    // Stops the thread (closing the channel when it was running) and waits for it to end.
    ~TPollingThread();
    TPollingThread(const TPollingThread&) = delete;
    TPollingThread& operator=(const TPollingThread&) = delete;

    // Hands a command to the thread and waits up to three periods for its status; false
    // when another command is pending, the status does not allow it, or it did not happen.
    // A thread still starting is first waited for (up to three periods).
    bool SetCommand(E_ThreadCommand command);
    // The two halves of SetCommand, so that several threads can be given a command before
    // any is waited for. PostCommand hands the command over without waiting and gives the
    // status that will confirm it in `target`; false when SetCommand would refuse it.
    bool PostCommand(E_ThreadCommand command, E_ThreadStatus& target);
    // Waits up to three periods for the status; true when the thread has it.
    bool WaitForStatus(E_ThreadStatus target);
    void SetAttemptsBeforeClosingChannel(std::uint8_t attempts);
    void SetOnPollCycle(PollCycle cycle);

    E_ThreadStatus ThreadStatus() const;
    std::uint32_t PollPeriod_ms() const;
    // Clamped to at least 100 ms.
    void SetPollPeriod_ms(std::uint32_t periodMs);
    EccErrorCode CommChannelErrorCode() const;
    std::uint16_t PollingErrorCode() const;
    // The name of the lock in diagnostics: "RTT_" + panel name + "_Mtx".
    QString MutexName() const { return QStringLiteral("RTT_") + name_ + QStringLiteral("_Mtx"); }

private:
    using Clock = std::chrono::steady_clock;
    void Body();
    bool WaitForCycle(Clock::time_point due, bool actNow, E_ThreadStatus& status);
    void Act(E_ThreadStatus status);
    void PollOnce();
    // Applies the pending command; returns whether the status changed.
    bool Transition(E_ThreadStatus status);
    void CloseChannelIfOpen();

    TCommunicationChannel* channel_;
    const QString name_;

    // Guarded by mutex_ (the lock named by MutexName): the handshake and the settings.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    E_ThreadStatus status_ = tsINITIALISING;
    E_ThreadCommand pending_ = tcNONE;
    std::uint32_t pollPeriodMs_ = kDefaultPollPeriodMs;
    std::uint8_t attemptsBeforeClosing_ = 3;
    std::uint16_t pollingErrorCode_ = 0;
    PollCycle onPollCycle_;
    bool destroying_ = false;

    // The thread's own.
    std::uint8_t missedAnswers_ = 0;
    E_ThreadStatus prevStatus_ = tsINITIALISING;

    std::thread thread_;
};
