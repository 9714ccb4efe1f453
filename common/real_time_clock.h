#pragma once
// Where the real-time holders take their time from. Samples are stamped with the local wall
// clock (what the scope and the maps show); the spacing of history samples is measured on a
// monotonic clock, so turning the system clock back cannot freeze the histories.
// Tests pass a clock of their own to step time without sleeping.
#include <QDateTime>
#include <chrono>

class RealTimeClock
{
public:
    using MonotonicTime = std::chrono::steady_clock::time_point;

    virtual ~RealTimeClock() = default;
    virtual QDateTime WallNow() const;
    virtual MonotonicTime MonotonicNow() const;

    // The system's clocks; lives for the whole process.
    static const RealTimeClock& System();
};
