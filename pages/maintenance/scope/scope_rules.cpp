/*
 * Turns raw samples, input kinds and status histories into what the graph draws, without touching
 * any widget. FormatOf holds one value formula, decimal count and unit per EScopeRule, and
 * ScopeValueLabel applies them. ScopeChannelSetup and MainAxisRule map input kinds to axes and
 * rules. StateIntervals scans the status history once per entry of kStateLooks, and NewScopePoints
 * takes only samples newer than the caller's lastTaken.
 */
#include "pages/maintenance/scope/scope_rules.h"

#include <QLocale>

namespace {
struct SRuleFormat {
    double (*value)(double raw);
    int decimals;
    const char* unit;
};

// Indexed by the enum value, so the entries must follow EScopeRule's order: Smoke, Heat,
// CarbonMonoxide, Percent. At raw 100 they give 1.15, 36.16, 54.0 and 39.06.
const SRuleFormat& FormatOf(EScopeRule rule)
{
    static const SRuleFormat kFormats[] = {
        {[](double raw) { return raw * 0.0115; }, 2, "%/m"},
        {[](double raw) { return raw / 2.15 - 8.617 - 1.732; }, 1, "\u00B0C"},
        {[](double raw) { return raw / 2.5 + 14; }, 1, "ppm"},
        {[](double raw) { return raw * 100 / 256; }, 1, "%"},
    };
    return kFormats[static_cast<int>(rule)];
}

using enum E_RTSts_Type;
struct SStateLook {
    E_RTSts_Type state;
    QColor colour;
    const char* text;
};
// Windows' grayed-text colour, as the design draws disabled intervals.
const QColor kGrayText(109, 109, 109);
// This order sets the order of StateIntervals' output; the two disabled states share one look.
const SStateLook kStateLooks[] = {
    {rtsNOT_SCANNED, QColor(128, 128, 128), "Not scanned"},
    {rtsALARM, QColor(255, 0, 0), "Alarm"},
    {rtsPREALARM, QColor(255, 165, 0), "Delay to Alarm"},
    {rtsWARNING, QColor(255, 165, 0), "Warning"},
    {rtsFAULT, QColor(255, 255, 0), "Fault"},
    {rtsDOUBLE_ALARM, QColor(255, 0, 0), "Double Knock"},
    {rtsWALK_TEST_EVENT, QColor(0, 255, 255), "Walk Test"},
    {rtsDISABLED, kGrayText, "Disabled"},
    {rtsFULLY_DISABLED, kGrayText, "Disabled"},
};
} // namespace

QString ScopeValueLabel(EScopeRule rule, double raw)
{
    const SRuleFormat& format = FormatOf(rule);
    QLocale locale;
    // Labels carry no thousands separator, while the decimal separator still follows the default
    // locale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(format.value(raw), 'f', format.decimals) + QString::fromUtf8(format.unit);
}

// Kinds without an axis of their own go on the main axis by the percent rule, and their nullptr
// name keeps the input's own name.
SScopeChannelSetup ScopeChannelSetup(EInputChannel_Type kind)
{
    switch (kind) {
    case EInputChannel_Type::ictSMOKE: return {EScopeAxis::Smoke, EScopeRule::Smoke, "Smoke", "Smoke", " [%/m]"};
    case EInputChannel_Type::ictHEAT:
        return {EScopeAxis::Temperature, EScopeRule::Heat, "Temperature", "Temperature", " [\u00B0C]"};
    case EInputChannel_Type::ictCARBON_MONOXIDE:
        return {EScopeAxis::CarbonMonoxide, EScopeRule::CarbonMonoxide, "CO", "Carbon Monoxide", " [ppm]"};
    default: return {EScopeAxis::Main, EScopeRule::Percent, nullptr, nullptr, ""};
    }
}

EScopeRule MainAxisRule(EInputChannel_Type lastOverChannel)
{
    switch (lastOverChannel) {
    case EInputChannel_Type::ictSMOKE: return EScopeRule::Smoke;
    case EInputChannel_Type::ictHEAT: return EScopeRule::Heat;
    case EInputChannel_Type::ictCARBON_MONOXIDE: return EScopeRule::CarbonMonoxide;
    default: return EScopeRule::Percent;
    }
}

QString ScopeTimeLabel(const QDateTime& origin, double seconds)
{
    // Seconds are rounded to whole milliseconds before being added; 61.5 s after 12:00:00 reads
    // 12:01:01.
    return origin.addMSecs(qRound64(seconds * 1000)).toString(QStringLiteral("hh:mm:ss"));
}

QString ScopeDurationLabel(qint64 seconds)
{
    // Hours are not wrapped: 3725 s reads 01:02:05 and 90000 s reads 25:00:00.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::vector<SStateInterval> StateIntervals(const std::vector<TRealTimeStatus::StatusSample>& history)
{
    std::vector<SStateInterval> intervals;
    // One pass over the history per look, so the intervals come grouped by state.
    for (const SStateLook& look : kStateLooks) {
        std::optional<QDateTime> openedAt;
        for (std::size_t i = 0; i < history.size(); ++i) {
            const bool holds = history[i].value.Contains(look.state);
            const bool last = i + 1 == history.size();
            // For entries holding, holding, lacking, holding: one interval opens at entry 0 and
            // closes at entry 2's time, and the one opened at the last entry has no end. An
            // interval still open at the last entry closes at that entry's time.
            if (!openedAt && holds) {
                openedAt = history[i].time;
                if (last)
                    intervals.push_back({look.state, look.colour, QLatin1StringView(look.text), *openedAt, std::nullopt});
                continue;
            }
            if (openedAt && (!holds || last)) {
                intervals.push_back({look.state, look.colour, QLatin1StringView(look.text), *openedAt, history[i].time});
                openedAt.reset();
            }
        }
    }
    return intervals;
}

std::vector<QPointF> NewScopePoints(const std::vector<TRealTimeAnalogChannel::ValueSample>& history,
                                    std::optional<QDateTime>& lastTaken, const QDateTime& origin,
                                    const std::function<S_RTStsSet_Type(const QDateTime&)>& statusAt)
{
    std::vector<QPointF> points;
    for (const TRealTimeAnalogChannel::ValueSample& sample : history) {
        // Samples at or before lastTaken were already looked at by an earlier call.
        if (lastTaken && sample.time <= *lastTaken)
            continue;
        // lastTaken moves before the status check, so a sample skipped as not scanned is never
        // looked at again.
        lastTaken = sample.time;
        if (statusAt(sample.time).Contains(rtsNOT_SCANNED))
            continue;
        points.emplace_back(static_cast<double>(origin.msecsTo(sample.time)) / 1000.0, sample.value);
    }
    return points;
}
