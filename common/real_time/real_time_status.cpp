/*
 * Implements the live status holder that the polling and GUI threads share. Every accessor takes
 * the one mutex, so the status, its history, the dirty level and the history flag change as a
 * unit. SetStatus hands the history flag, the clock and the five-second spacing to the live value,
 * which decides whether a reading also becomes a history sample.
 */
#include "common/real_time/real_time_status.h"

TRealTimeStatus::TRealTimeStatus(const RealTimeClock& clock) : clock_(clock) {}

void TRealTimeStatus::SetHistoryLogActive(bool active)
{
    const std::lock_guard lock(mutex_);
    historyLogActive_ = active;
}

bool TRealTimeStatus::HistoryLogActive() const
{
    const std::lock_guard lock(mutex_);
    return historyLogActive_;
}

S_RTStsSet_Type TRealTimeStatus::Status() const
{
    const std::lock_guard lock(mutex_);
    return status_.Current();
}

void TRealTimeStatus::SetStatus(S_RTStsSet_Type value)
{
    const std::lock_guard lock(mutex_);
    status_.SetThinned(value, historyLogActive_, clock_, kMinSamplingTime);
}

quint8 TRealTimeStatus::DirtyLevelValue() const
{
    const std::lock_guard lock(mutex_);
    return dirtyLevel_;
}

void TRealTimeStatus::SetDirtyLevelValue(quint8 value)
{
    const std::lock_guard lock(mutex_);
    dirtyLevel_ = value;
}

void TRealTimeStatus::Clear()
{
    const std::lock_guard lock(mutex_);
    status_.Clear();
}

int TRealTimeStatus::StatusHistoryCount() const
{
    const std::lock_guard lock(mutex_);
    return static_cast<int>(status_.History().Count());
}

std::vector<TRealTimeStatus::StatusSample> TRealTimeStatus::StatusHistory() const
{
    const std::lock_guard lock(mutex_);
    return status_.History().ToVector();
}

S_RTStsSet_Type TRealTimeStatus::GetStatusAtTime(const QDateTime& t) const
{
    const std::lock_guard lock(mutex_);
    const auto& history = status_.History();
    // i + 1 < Count avoids the wrap that Count() - 1 would give on an empty history. With zero or
    // one sample the loop never runs and the empty set is returned.
    for (std::size_t i = 0; i + 1 < history.Count(); ++i) {
        const auto& next = history.At(i + 1);
        if (history.At(i).time < t && t <= next.time) {
            return next.value;
        }
    }
    return {};
}
