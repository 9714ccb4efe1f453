// The EN 54 delay budget of a zone send, by the panel's delays in seconds.
#include "common/generic_model/zone.h"
#include "pages/loop_zone/zones/zone_delay_budget.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
// One case of the budget check. The refusal is the duration suggested in place of the one asked,
// or nullopt when the send fits.
struct SBudgetCase {
    const char* what;
    SPanelDelays delays;
    bool prealarm;
    int duration_s;
    std::optional<int> refusal;
};

// The budget is 600 s. In the first case 60 + 120 + 420 = 600 and the send fits, while 421 goes
// over and 420 is suggested. In the third case 60 + 60 + 500 = 620 over 0 zone seconds, leaving
// 480. In the last, 400 + 300 leave no room, so 0 is suggested.
const SBudgetCase kCases[] = {
    {"exactly 600 s", {60, 120, 0}, true, 420, std::nullopt},
    {"one second over", {60, 120, 0}, true, 421, 420},
    {"the system prealarm time counts when no zone delays", {60, 60, 500}, false, 0, 480},
    {"a duration without Delay to Alarm does not count", {60, 120, 0}, false, 900, std::nullopt},
    {"the panel's own delays use the whole budget", {400, 300, 0}, true, 10, 0},
};
} // namespace

TEST(ZoneDelayBudget, RefusesWhatExceeds600SecondsAndSuggestsWhatFitsNeverBelowZero)
{
    for (const SBudgetCase& c : kCases) {
        TZone zone(QStringLiteral("Zone"), nullptr, 0);
        zone.Prealarm = c.prealarm;
        zone.PrealarmDuration_s = c.duration_s;
        EXPECT_EQ(DelayBudgetRefusal(c.delays, {&zone}), c.refusal) << c.what;
    }
}

TEST(ZoneDelayBudget, TheLongestOfTheSentZonesCounts)
{
    TZone shortDelay(QStringLiteral("A"), nullptr, 0);
    TZone longDelay(QStringLiteral("B"), nullptr, 1);
    shortDelay.Prealarm = longDelay.Prealarm = true;
    shortDelay.PrealarmDuration_s = 30;
    longDelay.PrealarmDuration_s = 500;
    // Only the 500 s zone counts: 60 + 120 + 500 = 680 is over, and 420 is suggested. The 30 s
    // zone plays no part.
    EXPECT_EQ(DelayBudgetRefusal({60, 120, 0}, {&shortDelay, &longDelay}), 420);
    EXPECT_EQ(LongestZoneDelay_s(700, 0), 0);
}
