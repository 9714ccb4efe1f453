#pragma once
// The rules of a loop device's live graph, apart from any widget: how a raw sample byte reads
// on each kind of axis, which axis each input kind is drawn against, the time labels, the
// intervals of the device's states drawn as cursors, and which samples of a channel's value
// history a refresh adds to the plot.
#include "common/real_time/real_time_analog_channel.h"
#include "common/real_time/real_time_status.h"
#include "panel_model/enumerations/panel_types.h"

#include <QColor>
#include <QDateTime>
#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

// How an axis reads a raw sample byte (0-255).
enum class EScopeRule { Smoke, Heat, CarbonMonoxide, Percent };

// "1.15%/m", "36.2°C", "54.0ppm", "50.0%", with the program's decimal separator.
QString ScopeValueLabel(EScopeRule rule, double raw);

// The additional Y axes, by their index on the scope; the main axis reads by the percent rule.
enum class EScopeAxis { Main = -1, Temperature = 0, Smoke = 1, CarbonMonoxide = 2 };

// What a plot channel of an input kind is called and which axis it is drawn against. Texts
// are English; the window translates them.
struct SScopeChannelSetup {
    EScopeAxis axis;
    EScopeRule rule;
    const char* name;       // nullptr: the channel keeps the input channel's own name
    const char* axisTitle;  // nullptr for the main axis
    const char* unit;       // appended to the axis title
};
SScopeChannelSetup ScopeChannelSetup(EInputChannel_Type kind);

// The rule the main axis reads by when it is not bound to the percent rule: that of the kind of
// the channel last under the mouse.
EScopeRule MainAxisRule(EInputChannel_Type lastOverChannel);

// The clock time X seconds after the origin, "hh:mm:ss".
QString ScopeTimeLabel(const QDateTime& origin, double seconds);
// A duration in the same format, hours past 24 kept.
QString ScopeDurationLabel(qint64 seconds);

// An interval in which the device held one state: opened by the first history entry that
// holds it, closed by the first later entry that lacks it or by the last entry. An interval
// opened by the last entry has no end and is drawn as a single cursor.
struct SStateInterval {
    E_RTSts_Type state;
    QColor colour;
    QLatin1StringView text;  // English
    QDateTime start;
    std::optional<QDateTime> end;

    friend bool operator==(const SStateInterval&, const SStateInterval&) = default;
};
// The intervals of not scanned, alarm, delay to alarm, warning, fault, double knock, walk test
// and disabled (both disabled states), in that order of states, each state's in time order.
std::vector<SStateInterval> StateIntervals(const std::vector<TRealTimeStatus::StatusSample>& history);

// The samples of a value history not yet plotted, as points (seconds after the origin, raw
// byte): those after lastTaken, leaving out those taken while the device was not scanned.
// lastTaken moves to the newest sample looked at. Counting samples would not do: the history
// is a ring that drops its oldest samples, and skipped samples never reach the plot.
std::vector<QPointF> NewScopePoints(const std::vector<TRealTimeAnalogChannel::ValueSample>& history,
                                    std::optional<QDateTime>& lastTaken, const QDateTime& origin,
                                    const std::function<S_RTStsSet_Type(const QDateTime&)>& statusAt);
