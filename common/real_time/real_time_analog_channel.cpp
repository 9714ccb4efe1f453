/*
 * Every accessor takes the channel's mutex, so writes from the polling thread and reads from the
 * GUI never interleave. While logging is on, the value enters history at most once per
 * kMinSamplingTime and the active flag on every change; otherwise each history holds only the
 * newest sample.
 */
#include "common/real_time/real_time_analog_channel.h"

// Keeps a reference only, so the clock must outlive the channel; the System clock lives for the
// whole process.
TRealTimeAnalogChannel::TRealTimeAnalogChannel(const RealTimeClock& clock) : clock_(clock) {}

void TRealTimeAnalogChannel::SetHistoryLogActive(bool active)
{
    const std::lock_guard lock(mutex_);
    historyLogActive_ = active;
}

bool TRealTimeAnalogChannel::HistoryLogActive() const
{
    const std::lock_guard lock(mutex_);
    return historyLogActive_;
}

quint8 TRealTimeAnalogChannel::AnalogValue() const
{
    const std::lock_guard lock(mutex_);
    return value_.Current();
}

void TRealTimeAnalogChannel::SetAnalogValue(quint8 value)
{
    const std::lock_guard lock(mutex_);
    // historyLogActive_ is read under the same lock, so a change to it applies from the next
    // sample on.
    value_.SetThinned(value, historyLogActive_, clock_, kMinSamplingTime);
}

bool TRealTimeAnalogChannel::Active() const
{
    const std::lock_guard lock(mutex_);
    return active_.Current();
}

void TRealTimeAnalogChannel::SetActive(bool value)
{
    const std::lock_guard lock(mutex_);
    active_.SetOnChange(value, historyLogActive_, clock_);
}

void TRealTimeAnalogChannel::Clear()
{
    const std::lock_guard lock(mutex_);
    value_.Clear();
    active_.Clear();
}

// The copy is taken under the lock, so the returned vector stays valid while the polling thread
// keeps writing.
std::vector<TRealTimeAnalogChannel::ValueSample> TRealTimeAnalogChannel::ValuesHistory() const
{
    const std::lock_guard lock(mutex_);
    return value_.History().ToVector();
}

std::vector<TRealTimeAnalogChannel::ActiveSample> TRealTimeAnalogChannel::ActiveHistory() const
{
    const std::lock_guard lock(mutex_);
    return active_.History().ToVector();
}
