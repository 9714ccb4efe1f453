/*
 * The default clock: wall time from the local system time rebuilt in WallClockDateTime form, and
 * monotonic time from std::chrono::steady_clock.
 */
#include "common/real_time/real_time_clock.h"

#include "common/xml/xml_date_time.h"

QDateTime RealTimeClock::WallNow() const
{
    const QDateTime now = QDateTime::currentDateTime();
    return WallClockDateTime(now.date(), now.time());
}

RealTimeClock::MonotonicTime RealTimeClock::MonotonicNow() const
{
    return std::chrono::steady_clock::now();
}

const RealTimeClock& RealTimeClock::System()
{
    // A function-local static is created on the first call, and C++ makes that first
    // initialisation thread-safe.
    static const RealTimeClock clock;
    return clock;
}
