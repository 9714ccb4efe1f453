/*
 * Drives the status holder, the analog channel and the history ring with a fake clock stepped by
 * hand, so the five-second history spacing, the ten-thousand-sample limit and the time lookup are
 * checked without sleeping. Each test builds a fresh holder and turns history on before the first
 * reading, the order the owner uses.
 */
#include "common/real_time/real_time_analog_channel.h"
#include "common/real_time/real_time_status.h"
#include "test_support/common/fake_real_time_clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
const S_RTStsSet_Type kAlarm{E_RTSts_Type::rtsALARM};
const S_RTStsSet_Type kFault{E_RTSts_Type::rtsFAULT};
const S_RTStsSet_Type kFaultAndDisabled{E_RTSts_Type::rtsFAULT, E_RTSts_Type::rtsFULLY_DISABLED};

std::vector<S_RTStsSet_Type> ValuesOf(const std::vector<TRealTimeStatus::StatusSample>& history)
{
    std::vector<S_RTStsSet_Type> values;
    for (const auto& sample : history) {
        values.push_back(sample.value);
    }
    return values;
}
} // namespace

TEST(RealTimeStatusSet, StateOrdinalIsItsBitNumber)
{
    EXPECT_EQ(S_RTStsSet_Type{}.Bits(), 0u);
    EXPECT_EQ(kAlarm.Bits(), 0x2u);
    // rtsFAULT is ordinal 4 and rtsFULLY_DISABLED ordinal 26, counted from rtsNOT_SCANNED at 0, so
    // their bits are 1<<4 and 1<<26.
    EXPECT_EQ(kFaultAndDisabled.Bits(), (1u << 4) | (1u << 26));
    EXPECT_TRUE(kFaultAndDisabled.Contains(E_RTSts_Type::rtsFULLY_DISABLED));
    EXPECT_FALSE(kFaultAndDisabled.Contains(E_RTSts_Type::rtsALARM));
}

TEST(RealTimeStatus, WithoutHistoryKeepsOnlyTheNewestSample)
{
    FakeRealTimeClock clock;
    TRealTimeStatus status(clock);
    // History stays off here, so each reading replaces the one stored sample whatever the spacing.
    for (const auto value : {kAlarm, kFault, kFaultAndDisabled}) {
        status.SetStatus(value);
        clock.Advance(10ms);
    }
    EXPECT_EQ(status.StatusHistoryCount(), 1);
    EXPECT_EQ(status.Status(), kFaultAndDisabled);
    EXPECT_EQ(status.StatusHistory().front().value, kFaultAndDisabled);
}

TEST(RealTimeStatus, ReadingWithinFiveSecondsUpdatesTheStatusButNotTheHistory)
{
    FakeRealTimeClock clock;
    TRealTimeStatus status(clock);
    status.SetHistoryLogActive(true);
    status.SetStatus(kFault);
    clock.Advance(1s);
    status.SetStatus(kAlarm);
    EXPECT_EQ(status.Status(), kAlarm) << "a short alarm must show even between history samples";
    EXPECT_EQ(ValuesOf(status.StatusHistory()), std::vector{kFault});

    // Spacing counts from the last history sample at 0 s, not from the alarm at 1 s: 1 s + 4.1 s =
    // 5.1 s reaches the five-second minimum, so this reading is appended.
    clock.Advance(4100ms);
    status.SetStatus(kFaultAndDisabled);
    EXPECT_EQ(ValuesOf(status.StatusHistory()), (std::vector{kFault, kFaultAndDisabled}));
}

TEST(RealTimeStatus, TurningTheWallClockBackDoesNotFreezeTheHistory)
{
    FakeRealTimeClock clock;
    TRealTimeStatus status(clock);
    status.SetHistoryLogActive(true);
    status.SetStatus(kFault);
    // The wall clock goes back an hour but the monotonic clock moves 6 s, and spacing is taken
    // from the monotonic clock, so the second sample is still appended.
    clock.TurnWallClock(-1h);
    clock.Advance(6s);
    status.SetStatus(kAlarm);
    EXPECT_EQ(status.StatusHistoryCount(), 2);
}

TEST(RealTimeStatus, StatusAtTimeIsTheSampleEndingTheIntervalThatHoldsIt)
{
    FakeRealTimeClock clock;
    TRealTimeStatus status(clock);
    status.SetHistoryLogActive(true);
    const QDateTime first = clock.WallNow();
    status.SetStatus(kFault);
    clock.Advance(6s);
    const QDateTime second = clock.WallNow();
    status.SetStatus(kAlarm);
    clock.Advance(6s);
    const QDateTime third = clock.WallNow();
    status.SetStatus(kFaultAndDisabled);

    // Intervals are open at the earlier sample and closed at the later, and the later sample's
    // value is returned: first+1 ms lies in (first, second] and gives kAlarm, while first itself
    // and anything outside first to third give the empty set.
    const struct {
        QDateTime at;
        S_RTStsSet_Type expected;
    } cases[] = {
        {first.addMSecs(-1), {}},
        {first, {}},
        {first.addMSecs(1), kAlarm},
        {second, kAlarm},
        {second.addMSecs(1), kFaultAndDisabled},
        {third, kFaultAndDisabled},
        {third.addMSecs(1), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(status.GetStatusAtTime(c.at), c.expected) << c.at.toString(Qt::ISODateWithMs).toStdString();
    }
}

TEST(RealTimeStatus, ClearEmptiesStatusAndHistoryButKeepsTheDirtyLevel)
{
    FakeRealTimeClock clock;
    TRealTimeStatus status(clock);
    status.SetHistoryLogActive(true);
    status.SetDirtyLevelValue(73);
    status.SetStatus(kAlarm);
    status.Clear();
    EXPECT_EQ(status.StatusHistoryCount(), 0);
    EXPECT_EQ(status.Status(), S_RTStsSet_Type{});
    EXPECT_EQ(status.DirtyLevelValue(), 73);
    status.SetStatus(kFault);
    EXPECT_EQ(status.StatusHistoryCount(), 1) << "the first sample after Clear is always kept";
}

TEST(RealTimeStatus, HistoryKeepsTheNewestTenThousandSamples)
{
    FakeRealTimeClock clock;
    TRealTimeStatus status(clock);
    status.SetHistoryLogActive(true);
    // 10 005 readings 5001 ms apart are each kept, so the ring drops the oldest five: the front
    // holds reading 5 and the back reading 10 004.
    const quint32 total = 10'005;
    for (quint32 i = 0; i < total; ++i) {
        status.SetStatus(S_RTStsSet_Type(i));
        clock.Advance(5001ms);
    }
    const auto history = status.StatusHistory();
    ASSERT_EQ(history.size(), 10'000u);
    EXPECT_EQ(history.front().value.Bits(), 5u);
    EXPECT_EQ(history.back().value.Bits(), total - 1);
    EXPECT_LT(history.front().time, history[1].time);
}

TEST(RealTimeAnalogChannel, ValueHistoryIsThinnedLikeTheStatus)
{
    FakeRealTimeClock clock;
    TRealTimeAnalogChannel channel(clock);
    channel.SetHistoryLogActive(true);
    channel.SetAnalogValue(10);
    clock.Advance(2s);
    channel.SetAnalogValue(200);
    EXPECT_EQ(channel.AnalogValue(), 200);
    ASSERT_EQ(channel.ValuesHistory().size(), 1u);
    EXPECT_EQ(channel.ValuesHistory().front().value, 10);
    // 200 came 2 s after 10, so it is shown but not recorded; 30 comes 5.1 s after 10 and becomes
    // the second sample.
    clock.Advance(3100ms);
    channel.SetAnalogValue(30);
    EXPECT_EQ(channel.ValuesHistory().size(), 2u);
}

TEST(RealTimeAnalogChannel, ActiveHistoryRecordsEveryChangeAndNothingElse)
{
    FakeRealTimeClock clock;
    TRealTimeAnalogChannel channel(clock);
    channel.SetHistoryLogActive(true);
    // The active flag records each change even 1 ms apart and drops repeats: five writes leave
    // three samples, one per change.
    for (const bool value : {true, true, false, false, true}) {
        channel.SetActive(value);
        clock.Advance(1ms);
    }
    std::vector<bool> values;
    for (const auto& sample : channel.ActiveHistory()) {
        values.push_back(sample.value);
    }
    EXPECT_EQ(values, (std::vector{true, false, true}));
    EXPECT_TRUE(channel.Active());
}

TEST(RealTimeAnalogChannel, WithoutHistoryKeepsOnlyTheNewestSamples)
{
    FakeRealTimeClock clock;
    TRealTimeAnalogChannel channel(clock);
    channel.SetActive(true);
    channel.SetActive(false);
    channel.SetAnalogValue(1);
    channel.SetAnalogValue(2);
    EXPECT_EQ(channel.ActiveHistory().size(), 1u);
    EXPECT_EQ(channel.ValuesHistory().size(), 1u);
    EXPECT_EQ(channel.AnalogValue(), 2);
    channel.Clear();
    EXPECT_EQ(channel.AnalogValue(), 0);
    EXPECT_FALSE(channel.Active());
    EXPECT_TRUE(channel.ValuesHistory().empty());
}

TEST(HistoryRing, ReservesNothingUntilTheFirstSampleAndNeverBeyondItsCapacity)
{
    HistoryRing<quint8> ring;
    EXPECT_EQ(ring.Capacity(), 0u);
    // ReplaceWith on an empty ring reserves only a little, while the first Append reserves
    // kFirstReservation. After 25 000 appends, count and capacity both stop at kCapacity and the
    // newest sample is last.
    ring.ReplaceWith({QDateTime(), 1});
    EXPECT_LT(ring.Capacity(), 16u) << "a holder without history must stay small";
    ring.Clear();
    ring.Append({QDateTime(), 1});
    EXPECT_EQ(ring.Capacity(), HistoryRing<quint8>::kFirstReservation);
    for (int i = 0; i < 25'000; ++i) {
        ring.Append({QDateTime(), static_cast<quint8>(i)});
    }
    EXPECT_EQ(ring.Count(), HistoryRing<quint8>::kCapacity);
    EXPECT_EQ(ring.Capacity(), HistoryRing<quint8>::kCapacity);
    EXPECT_EQ(ring.Last().value, static_cast<quint8>(24'999));
}
