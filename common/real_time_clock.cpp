/*
 * Backs the clock with the local wall time and the steady clock; System hands out one shared
 * instance.
 */
#include "common/real_time_clock.h"

QDateTime RealTimeClock::WallNow() const
{
    return QDateTime::currentDateTime();
}

RealTimeClock::MonotonicTime RealTimeClock::MonotonicNow() const
{
    return std::chrono::steady_clock::now();
}

const RealTimeClock& RealTimeClock::System()
{
    static const RealTimeClock clock;
    return clock;
}
