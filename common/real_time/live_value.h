#pragma once
// One live value of a real-time holder: the current value and its history. The current value
// always follows the newest reading, so a short alarm is never hidden; only the history is
// thinned. Not locked itself: the holder that owns it locks around every call.
#include "common/real_time/history_ring.h"
#include "common/real_time/real_time_clock.h"

#include <chrono>
#include <optional>

template <typename Value>
class LiveValue
{
public:
    using Sample = TimedSample<Value>;

    Value Current() const { return current_; }
    const HistoryRing<Value>& History() const { return history_; }

    // Without history, the history holds just the newest sample. With history, a sample is
    // appended when the history is empty or more than minSpacing has passed on the monotonic
    // clock since the last appended sample.
    void SetThinned(Value value, bool keepHistory, const RealTimeClock& clock, std::chrono::milliseconds minSpacing)
    {
        current_ = value;
        const auto now = clock.MonotonicNow();
        if (!keepHistory) {
            history_.ReplaceWith(Sample{clock.WallNow(), value});
        } else if (history_.IsEmpty() || !lastAppend_ || now - *lastAppend_ > minSpacing) {
            history_.Append(Sample{clock.WallNow(), value});
        } else {
            return;
        }
        lastAppend_ = now;
    }

    // Without history, the history holds just the newest sample. With history, a sample is
    // appended whenever the value differs from the last one in the history.
    void SetOnChange(Value value, bool keepHistory, const RealTimeClock& clock)
    {
        current_ = value;
        if (!keepHistory) {
            history_.ReplaceWith(Sample{clock.WallNow(), value});
        } else if (history_.IsEmpty() || history_.Last().value != value) {
            history_.Append(Sample{clock.WallNow(), value});
        }
    }

    void Clear()
    {
        current_ = Value{};
        history_.Clear();
        lastAppend_.reset();
    }

private:
    Value current_{};
    HistoryRing<Value> history_;
    std::optional<RealTimeClock::MonotonicTime> lastAppend_;
};
