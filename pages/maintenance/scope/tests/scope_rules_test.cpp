// The rules of the live graph apart from widgets: value labels, the axis of each input kind,
// the state intervals and the samples a refresh adds.
#include "pages/maintenance/scope/scope_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum E_RTSts_Type;

namespace {
// A fixed UTC instant, so the times built with At come out the same in any time zone.
const QDateTime kStart(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);

// Sample times and history entries are placed with this; At(25) is 25 s after kStart.
QDateTime At(int seconds)
{
    return kStart.addSecs(seconds);
}

// Smoke labels keep two decimals and the others one, so -10.349 shows as -10.3 and 255 x 100 / 256
// = 99.609... shows as 99.6.
TEST(ScopeRules, ValueLabelsAtTheRawValuesOfTheDesign)
{
    // Worked out by hand: 100 x 0.0115 = 1.15; 100 / 2.15 - 8.617 - 1.732 = 36.162...;
    // 100 / 2.5 + 14 = 54; 128 x 100 / 256 = 50; 0 / 2.15 - 10.349 = -10.349.
    const struct {
        EScopeRule rule;
        double raw;
        const char16_t* label;
    } cases[] = {
        {EScopeRule::Smoke, 100, u"1.15%/m"},     {EScopeRule::Heat, 100, u"36.2\u00B0C"},
        {EScopeRule::CarbonMonoxide, 100, u"54.0ppm"}, {EScopeRule::Percent, 128, u"50.0%"},
        {EScopeRule::Heat, 0, u"-10.3\u00B0C"},    {EScopeRule::Percent, 255, u"99.6%"},
    };
    // The raw value is streamed on failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(ScopeValueLabel(c.rule, c.raw), QString::fromUtf16(c.label)) << c.raw;
}

// Smoke, heat and carbon monoxide inputs get their own axes and analog inputs go on the main one;
// a digital input uses the percent rule and has no name.
TEST(ScopeRules, EachInputKindHasItsAxis)
{
    using enum EInputChannel_Type;
    EXPECT_EQ(ScopeChannelSetup(ictSMOKE).axis, EScopeAxis::Smoke);
    EXPECT_EQ(ScopeChannelSetup(ictHEAT).axis, EScopeAxis::Temperature);
    EXPECT_EQ(ScopeChannelSetup(ictCARBON_MONOXIDE).axis, EScopeAxis::CarbonMonoxide);
    EXPECT_EQ(ScopeChannelSetup(ictANALOG).axis, EScopeAxis::Main);
    EXPECT_EQ(ScopeChannelSetup(ictDIGITAL).rule, EScopeRule::Percent);
    EXPECT_EQ(ScopeChannelSetup(ictDIGITAL).name, nullptr);
    EXPECT_EQ(MainAxisRule(ictHEAT), EScopeRule::Heat);
    EXPECT_EQ(MainAxisRule(ictDIGITAL), EScopeRule::Percent);
}

TEST(ScopeRules, TimeAndDurationLabels)
{
    // 3725.4 s is 1 h 2 min 5.4 s after 12:00, so the clock reads 13:02:05 and the fraction is
    // dropped.
    EXPECT_EQ(ScopeTimeLabel(kStart, 3725.4), u"13:02:05"_s);
    EXPECT_EQ(ScopeDurationLabel(3725), u"01:02:05"_s);
    // Hours keep counting past 24 and do not wrap into days.
    EXPECT_EQ(ScopeDurationLabel(26 * 3600), u"26:00:00"_s);
}

TEST(ScopeRules, AHistoryEndingInAlarmClosesTheAlarmAtTheLastEntry)
{
    // Fault runs from 10 s to 20 s, alarm from 20 s on, and warning is set only at 30 s.
    const std::vector<TRealTimeStatus::StatusSample> history = {
        {At(0), {}},
        {At(10), {rtsFAULT}},
        {At(20), {rtsALARM}},
        {At(30), {rtsALARM, rtsWARNING}},
        {At(40), {rtsALARM}},
    };
    const QColor red(255, 0, 0);
    const QColor orange(255, 165, 0);
    const QColor yellow(255, 255, 0);
    // An interval still open at the last entry ends at that entry's time. The expected order goes
    // by state (alarm, warning, fault), not by start time.
    const std::vector<SStateInterval> expected = {
        {rtsALARM, red, QLatin1StringView("Alarm"), At(20), At(40)},
        {rtsWARNING, orange, QLatin1StringView("Warning"), At(30), At(40)},
        {rtsFAULT, yellow, QLatin1StringView("Fault"), At(10), At(20)},
    };
    EXPECT_EQ(StateIntervals(history), expected);
}

TEST(ScopeRules, AnIntervalOpenedByTheLastEntryHasNoEndAndRepeatsAreSeparate)
{
    const std::vector<TRealTimeStatus::StatusSample> history = {
        {At(0), {rtsDISABLED}}, {At(5), {}}, {At(10), {rtsDISABLED}}, {At(15), {}}, {At(20), {rtsNOT_SCANNED, rtsDISABLED}},
    };
    const QColor grey(128, 128, 128);
    const QColor gray(109, 109, 109);
    // Each off-and-on of disabled gives its own interval, and the two intervals opened by the last
    // entry have no end.
    const std::vector<SStateInterval> expected = {
        {rtsNOT_SCANNED, grey, QLatin1StringView("Not scanned"), At(20), std::nullopt},
        {rtsDISABLED, gray, QLatin1StringView("Disabled"), At(0), At(5)},
        {rtsDISABLED, gray, QLatin1StringView("Disabled"), At(10), At(15)},
        {rtsDISABLED, gray, QLatin1StringView("Disabled"), At(20), std::nullopt},
    };
    EXPECT_EQ(StateIntervals(history), expected);
    EXPECT_TRUE(StateIntervals({}).empty());
}

// Sample i lies i x 5 s after kStart with raw value i, so Samples(0, 5) covers 0 s to 25 s.
std::vector<TRealTimeAnalogChannel::ValueSample> Samples(int first, int last)
{
    std::vector<TRealTimeAnalogChannel::ValueSample> samples;
    for (int i = first; i <= last; ++i)
        samples.push_back({At(i * 5), static_cast<quint8>(i)});
    return samples;
}

TEST(ScopeRules, ARefreshTakesOnlyNewSamplesAcrossSkipsAndAWrappedHistory)
{
    // Not scanned from 10 s to 15 s: samples 2 and 3 are left out but count as looked at.
    const auto statusAt = [](const QDateTime& t) {
        // Both ends count, so the samples at 10 s and 15 s are the ones skipped.
        return t >= At(10) && t <= At(15) ? S_RTStsSet_Type{rtsNOT_SCANNED} : S_RTStsSet_Type{};
    };
    // Empty, so the first refresh takes every sample the status allows.
    std::optional<QDateTime> lastTaken;
    // Each point is seconds since At(0) against the raw value.
    EXPECT_EQ(NewScopePoints(Samples(0, 5), lastTaken, At(0), statusAt),
              (std::vector<QPointF>{{0, 0}, {5, 1}, {20, 4}, {25, 5}}));
    EXPECT_EQ(lastTaken, At(25));
    // The ring dropped its three oldest samples and took two new ones: only those two come.
    EXPECT_EQ(NewScopePoints(Samples(3, 7), lastTaken, At(0), statusAt), (std::vector<QPointF>{{30, 6}, {35, 7}}));
    // Repeating the refresh gives nothing, which shows the call before it moved lastTaken on to 35
    // s.
    EXPECT_TRUE(NewScopePoints(Samples(3, 7), lastTaken, At(0), statusAt).empty());
}
} // namespace
