#pragma once
// The delay budget of EN 54: a zone's delay to alarm, the panel's largest alarm delay and its
// investigation time together may not exceed 600 s. The zone editor limits the duration with
// it, and a send of zones is refused when the panel's own delays leave too little of it.
#include <QList>
#include <optional>

class TZone;

inline constexpr int kEn54DelayBudget_s = 600;

// The panel's delays as the options page holds them, in seconds.
struct SPanelDelays {
    int maxAlarmDelay_s = 0;
    int investigation_s = 0;
    int systemPrealarm_s = 0;
};

// The longest delay to alarm a zone may have beside these delays; never below 0.
int LongestZoneDelay_s(int maxAlarmDelay_s, int investigation_s);

// Whether the zones may be sent: nothing when the longest delay to alarm among those with
// "Delay to Alarm" set (at least the panel's system prealarm time) fits the budget; otherwise
// the longest delay to alarm that would fit, suggested to the user.
std::optional<int> DelayBudgetRefusal(const SPanelDelays& delays, const QList<const TZone*>& zones);
