#include "panel_link/live/polling_thread.h"

#include "common/settings/qv_exception.h"
#include "panel_link/transport/communication_channel.h"

#include <algorithm>
#include <pthread.h>

TPollingThread::TPollingThread(TCommunicationChannel* channel, const QString& name)
    : channel_(channel), name_(name)
{
    if (channel_ == nullptr)
        throw QvException(QStringLiteral("TTavrinPanelRtThread : nil comms channel passed. Exiting"));
    thread_ = std::thread([this] { Body(); });
}

TPollingThread::~TPollingThread()
{
    {
        const std::lock_guard lock(mutex_);
        destroying_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool TPollingThread::SetCommand(E_ThreadCommand command)
{
    E_ThreadStatus target = tsINITIALISING;
    return PostCommand(command, target) && WaitForStatus(target);
}

bool TPollingThread::PostCommand(E_ThreadCommand command, E_ThreadStatus& target)
{
    std::unique_lock lock(mutex_);
    // A thread just started leaves its first status on its own at once: a command given in
    // that moment waits for it rather than being refused.
    changed_.wait_for(lock, std::chrono::milliseconds(3 * pollPeriodMs_), [&] { return status_ != tsINITIALISING; });
    if (pending_ != tcNONE || command == tcNONE)
        return false;
    target = status_;
    if (status_ == tsIDLING) {
        if (command == tcPAUSE)
            return true;
        target = command == tcRUN ? tsRUNNING : tsDEAD;
    } else if (status_ == tsRUNNING) {
        if (command == tcRUN)
            return true;
        target = command == tcPAUSE ? tsIDLING : tsDEAD;
    } else {
        return false;
    }
    pending_ = command;
    changed_.notify_all();
    return true;
}

bool TPollingThread::WaitForStatus(E_ThreadStatus target)
{
    std::unique_lock lock(mutex_);
    const auto limit = std::chrono::milliseconds(3 * pollPeriodMs_);
    if (changed_.wait_for(lock, limit, [&] { return status_ == target; }))
        return true;
    // A PAUSE or RUN the thread did not take in time is withdrawn: taken later, it would leave
    // the thread paused or running while the caller goes on as told it is not. A STOP stays:
    // the thread is to end whenever it can.
    if (pending_ == tcPAUSE || pending_ == tcRUN)
        pending_ = tcNONE;
    return false;
}

void TPollingThread::SetAttemptsBeforeClosingChannel(std::uint8_t attempts)
{
    const std::lock_guard lock(mutex_);
    attemptsBeforeClosing_ = attempts;
}

void TPollingThread::SetOnPollCycle(PollCycle cycle)
{
    const std::lock_guard lock(mutex_);
    onPollCycle_ = std::move(cycle);
}

E_ThreadStatus TPollingThread::ThreadStatus() const
{
    const std::lock_guard lock(mutex_);
    return status_;
}

std::uint32_t TPollingThread::PollPeriod_ms() const
{
    const std::lock_guard lock(mutex_);
    return pollPeriodMs_;
}

void TPollingThread::SetPollPeriod_ms(std::uint32_t periodMs)
{
    const std::lock_guard lock(mutex_);
    pollPeriodMs_ = std::max(periodMs, kMinPollPeriodMs);
}

EccErrorCode TPollingThread::CommChannelErrorCode() const
{
    return channel_->LastError();
}

std::uint16_t TPollingThread::PollingErrorCode() const
{
    const std::lock_guard lock(mutex_);
    return pollingErrorCode_;
}

void TPollingThread::Body()
{
    const QByteArray threadName = (name_ + QStringLiteral("_RTT")).toUtf8().left(15);
    pthread_setname_np(pthread_self(), threadName.constData());
    auto due = Clock::now();
    bool actNow = true;
    for (;;) {
        E_ThreadStatus status = tsINITIALISING;
        if (!WaitForCycle(due, actNow, status))
            break;
        // A command ends the wait early: it is applied at once, without a poll in between.
        const bool periodic = actNow || Clock::now() >= due;
        if (periodic) {
            due = Clock::now() + std::chrono::milliseconds(PollPeriod_ms());
            Act(status);
            prevStatus_ = status;
        }
        actNow = Transition(status);
    }
    const std::lock_guard lock(mutex_);
    status_ = tsDEAD;
    changed_.notify_all();
}

bool TPollingThread::WaitForCycle(Clock::time_point due, bool actNow, E_ThreadStatus& status)
{
    std::unique_lock lock(mutex_);
    if (status_ == tsDEAD && prevStatus_ == tsDEAD)
        return false;
    if (!actNow)
        changed_.wait_until(lock, due, [&] { return destroying_ || pending_ != tcNONE; });
    status = status_;
    return true;
}

void TPollingThread::Act(E_ThreadStatus status)
{
    switch (status) {
    case tsIDLING:
        if (channel_->isOpen())
            missedAnswers_ = 0;
        break;
    case tsRUNNING:
        if (channel_->isOpen()) {
            PollOnce();
        } else {
            // Reopens a channel that a failure or something else closed; the next cycle retries.
            if (!channel_->isInited())
                channel_->Init();
            channel_->Open();
        }
        break;
    case tsDEAD:
        CloseChannelIfOpen();
        break;
    case tsINITIALISING:
        break;
    }
}

void TPollingThread::PollOnce()
{
    PollCycle cycle;
    std::uint8_t threshold = 0;
    {
        const std::lock_guard lock(mutex_);
        pollingErrorCode_ = 0;
        cycle = onPollCycle_;
        threshold = attemptsBeforeClosing_;
    }
    if (cycle) {
        const std::uint16_t code = cycle();
        const std::lock_guard lock(mutex_);
        pollingErrorCode_ = code;
    }
    switch (channel_->LastError()) {
    case cceNONE:
        missedAnswers_ = 0;
        break;
    case ccSEND_FAIL:
        missedAnswers_ = 0;
        CloseChannelIfOpen();
        break;
    case ccPORT_NOT_EXISTING:
    case ccPORT_ALREADY_IN_USE:
    case ccINITIALIZATION_FAIL:
    case ccOPEN_FAIL:
    case ccCHANNEL_NOT_INITIALIZED:
    case ccCLOSE_FAIL:
    case ccRECEIVE_FAIL:
    case ccTIMED_OUT:
        if (++missedAnswers_ >= threshold) {
            missedAnswers_ = 0;
            CloseChannelIfOpen();
        }
        break;
    }
}

bool TPollingThread::Transition(E_ThreadStatus status)
{
    E_ThreadCommand command = tcNONE;
    bool destroying = false;
    {
        const std::lock_guard lock(mutex_);
        destroying = destroying_;
        command = destroying ? tcSTOP : pending_;
    }
    E_ThreadStatus next = status;
    switch (status) {
    case tsINITIALISING:
        next = destroying ? tsDEAD : tsIDLING;
        break;
    case tsIDLING:
        next = command == tcRUN ? tsRUNNING : command == tcSTOP ? tsDEAD : tsIDLING;
        break;
    case tsRUNNING:
        next = command == tcPAUSE ? tsIDLING : command == tcSTOP ? tsDEAD : tsRUNNING;
        // The channel is closed before the new status shows, so the GUI never meets it half-used.
        if (next != tsRUNNING)
            CloseChannelIfOpen();
        break;
    case tsDEAD:
        break;
    }
    const std::lock_guard lock(mutex_);
    // A command withdrawn meanwhile (its caller stopped waiting) is not applied; one given
    // meanwhile stays for the next turn.
    if (!destroying && command != tcNONE && pending_ != command)
        next = status;
    status_ = next;
    if (pending_ == command)
        pending_ = tcNONE;
    changed_.notify_all();
    return next != status;
}

void TPollingThread::CloseChannelIfOpen()
{
    if (channel_->isOpen())
        channel_->Close();
}
