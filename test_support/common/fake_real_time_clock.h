#pragma once
// A clock the tests step by hand: the wall clock and the monotonic clock move together unless
// a test turns the wall clock on its own (as a user changing the system time would).
#include "common/real_time/real_time_clock.h"

class FakeRealTimeClock : public RealTimeClock
{
public:
    QDateTime WallNow() const override { return wall_; }
    MonotonicTime MonotonicNow() const override { return monotonic_; }

    void Advance(std::chrono::milliseconds step)
    {
        wall_ = wall_.addMSecs(step.count());
        monotonic_ += step;
    }
    void TurnWallClock(std::chrono::milliseconds step) { wall_ = wall_.addMSecs(step.count()); }

private:
    QDateTime wall_{QDate(2024, 3, 1), QTime(12, 0), Qt::UTC}; // the wall-clock form
    MonotonicTime monotonic_{};
};
