#include "pages/loop_zone/zones/zone_delay_budget.h"

#include "common/generic_model/zone.h"

#include <algorithm>

int LongestZoneDelay_s(int maxAlarmDelay_s, int investigation_s)
{
    return std::max(0, kEn54DelayBudget_s - maxAlarmDelay_s - investigation_s);
}

std::optional<int> DelayBudgetRefusal(const SPanelDelays& delays, const QList<const TZone*>& zones)
{
    int longest = delays.systemPrealarm_s;
    for (const TZone* zone : zones) {
        if (zone->Prealarm)
            longest = std::max(longest, zone->PrealarmDuration_s);
    }
    if (longest + delays.maxAlarmDelay_s + delays.investigation_s <= kEn54DelayBudget_s)
        return std::nullopt;
    // The panel's own delays may use up the budget: nothing is left then, never less.
    return LongestZoneDelay_s(delays.maxAlarmDelay_s, delays.investigation_s);
}
