#pragma once
// Where the real-time holders (and new model objects that note when they were made) take the
// time from. Samples are stamped with the local wall-clock time in the project's wall-clock
// form (no time zone that could move it); the spacing of history samples is measured on a
// monotonic clock, so turning the system clock back cannot freeze the histories.
// Tests pass a clock of their own to step time without sleeping.
#include <QDateTime>
#include <chrono>

class RealTimeClock
{
public:
    using MonotonicTime = std::chrono::steady_clock::time_point;

    virtual ~RealTimeClock() = default;
    // The local date and time, held as WallClockDateTime does.
    virtual QDateTime WallNow() const;
    virtual MonotonicTime MonotonicNow() const;

    // The system's clocks; lives for the whole process.
    static const RealTimeClock& System();
};
