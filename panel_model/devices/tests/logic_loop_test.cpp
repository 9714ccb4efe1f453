// Logic loops: the models they accept and their loading and current sums, checked against
// figures worked out by hand.
#include "test_support/panel_model/model_services_fixture.h"
#include "test_support/panel_model/qv_loop_fixture.h"

#include <gtest/gtest.h>

using namespace qv_loop_fixture;

namespace {

using Dt = ELoopDevice_Type;
using Base = ELoopDeviceBase_Type;
// Checks that logic loops add up the loading units, standby current and alarm current of their
// devices and bases, either over the whole loop (index -1) or over one physical loop, and that
// each loop family allows its own models and sets up its own physical loops. Most tests build a
// TLoopPanel and place devices with Add(type, address, physical loop). Each sum is compared with a
// total worked out by hand in the comment above it. The tolerance is absolute, because sums of
// decimal figures such as 3.47 are not exact in binary floating point.
constexpr double kTolerance = 1e-9;

// Each test owns a ModelServices and a ShippedCatalogue. As base-class members they are built
// before any panel that a derived fixture declares, and destroyed after it.
class LogicLoop : public ::testing::Test
{
protected:
    ModelServices services;
    ShippedCatalogue catalogue;
};

// A second-family loop at firmware 1.14 holding:
//   physical loop 0: 1 dt326KM on a sounder base, 2 dt372KM on a sounder base, 3 dtLH346;
//                    one remote LED
//   physical loop 1: 10 dtWUZ322, 11 dt326M on an isolator base
//   physical loop 2: no device, two remote LEDs (5 mA each, the loop's default)
class HandWorkedLoop : public LogicLoop
{
protected:
    // The panel member is already built when this body runs. Add returns the placed device, so a
    // base can be set on it at once. With no third argument the device goes on physical loop 0.
    HandWorkedLoop()
    {
        panel.Add(Dt::dt326KM, 1).SetBaseType(Base::btSOUNDER);
        panel.Add(Dt::dt372KM, 2).SetBaseType(Base::btSOUNDER);
        panel.Add(Dt::dtLH346, 3);
        panel.Add(Dt::dtWUZ322, 10, 1);
        panel.Add(Dt::dt326M, 11, 1).SetBaseType(Base::btISOLATOR);
        // Remote LEDs are set directly on the raw physical loops. Their current comes from each
        // loop's default of 5 mA.
        panel.Loop().GetRawPhisicalLoop(0)->RemoteLedsNumber = 1;
        panel.Loop().GetRawPhisicalLoop(2)->RemoteLedsNumber = 2;
    }
    TLoopPanel panel{Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"), {Dt::dt326KM, Dt::dt372KM, Dt::dtLH346, Dt::dtWUZ322, Dt::dt326M}};
};

} // namespace

TEST_F(HandWorkedLoop, LoadingUnitsAndStandbyCurrent)
{
    const TQVLogicLoop& loop = panel.Loop();
    // AC: devices 1 + 1 + 1 + 1 + 1; sounder bases 0.5 + 0.5, isolator base 0.1.
    EXPECT_NEAR(loop.CalculateAcLoopLoadingUnits(-1, true), 6.1, kTolerance);
    // Without bases only the five devices count, at one unit each.
    EXPECT_NEAR(loop.CalculateAcLoopLoadingUnits(-1, false), 5.0, kTolerance);
    // DC: devices 1 + 1.3 + 1.1 + 140 + 1 = 144.4; bases 27.2 + 27.2 + 0.5.
    EXPECT_NEAR(loop.CalculateDcLoopLoadingUnits(-1, true), 199.3, kTolerance);
    EXPECT_NEAR(loop.CalculateDcLoopLoadingUnits(-1, false), 144.4, kTolerance);
    // Physical loop 1 alone: 140 + 1 for the devices plus 0.5 for the isolator base gives 141.5.
    EXPECT_NEAR(loop.CalculateDcLoopLoadingUnits(1, true), 141.5, kTolerance);
    // Standby: devices 0.25 + 0.35 + 0.46 + 5 + 0.2 = 6.26; bases 0.22 + 0.22 + 0.03.
    EXPECT_NEAR(loop.CalculateStbyCurrent_mA(-1, true), 6.73, kTolerance);
    EXPECT_NEAR(loop.CalculateStbyCurrent_mA(-1, false), 6.26, kTolerance);
    // Physical loop 0 alone: 0.25 + 0.35 + 0.46 for the devices plus 0.22 + 0.22 for the sounder
    // bases gives 1.5.
    EXPECT_NEAR(loop.CalculateStbyCurrent_mA(0, true), 1.5, kTolerance);
}

// The existing comments trace each expected total. The lit-LED count is one tenth of the LED
// devices, rounded up, plus the dt372 detectors on sounder bases, capped at the number of LED
// devices.
TEST_F(HandWorkedLoop, AlarmCurrentLightsOnlyTheLedsThePanelLights)
{
    const TQVLogicLoop& loop = panel.Loop();
    // Whole loop with bases: devices 3.72 + 3.82 + 4.5 + 35 + 3.67 = 50.71, less 5 LEDs × 3.47
    // = 33.36; bases 7.04 + 7.04 + 0.03 → 47.47; lit LEDs min(5, 1 sounder-base 372 + 1) = 2
    // → 54.41; remote LEDs 1 × 5 + 2 × 5 → 69.41. The dt326KM on its sounder base is no 372.
    EXPECT_NEAR(loop.CalculateAlarmCurrent_mA(-1, true), 69.41, kTolerance);
    // Without bases: 33.36 + 1 lit LED (one tenth of 5, rounded up) + 15 = 51.83.
    EXPECT_NEAR(loop.CalculateAlarmCurrent_mA(-1, false), 51.83, kTolerance);
    // Physical loop 0: 12.04 − 3 × 3.47 + 14.08 + 2 × 3.47 + 5 = 27.65.
    EXPECT_NEAR(loop.CalculateAlarmCurrent_mA(0, true), 27.65, kTolerance);
    // Physical loop 1: 38.67 − 2 × 3.47 + 0.03 + 1 × 3.47 = 35.23.
    EXPECT_NEAR(loop.CalculateAlarmCurrent_mA(1, true), 35.23, kTolerance);
    // Physical loop 2: its two remote LEDs only.
    EXPECT_NEAR(loop.CalculateAlarmCurrent_mA(2, true), 10.0, kTolerance);
}

TEST_F(HandWorkedLoop, APhysicalLoopBeyondTheLoopSumsToZero)
{
    const TQVLogicLoop& loop = panel.Loop();
    // This family has physical loops 0 to 2, so index 3 and index 200 do not exist. The sums are
    // expected to be exactly 0 rather than an error.
    EXPECT_EQ(loop.CalculateStbyCurrent_mA(3, true), 0);
    EXPECT_EQ(loop.CalculateAlarmCurrent_mA(3, true), 0);
    EXPECT_EQ(loop.CalculateAcLoopLoadingUnits(3, true), 0);
    EXPECT_EQ(loop.CalculateDcLoopLoadingUnits(200, false), 0);
}

// Each case takes the LED current back off every detector, then adds it back for the lit ones. For
// example, 20 heat detectors give one tenth of 20 = 2 lit, so 4 + 2 × 3.47 = 10.94. With 21
// detectors, 21 / 10 rounds up to 3 lit.
TEST_F(LogicLoop, OneLedInTenIsLitPlusThe372DetectorsOnSounderBases)
{
    struct Case {
        int heatDetectors;        // dt326M on a normal base
        int sounderBaseDetectors; // dt372M on a sounder base
        bool includeBases;
        double alarm_mA;
    };
    const Case cases[] = {
        // 20 × 3.67 − 20 × 3.47 + 2 lit × 3.47
        {20, 0, true, 10.94},
        // 21 × 0.2 + 3 lit × 3.47
        {21, 0, true, 14.61},
        // 2 × 3.67 + 3 × 3.78 − 5 × 3.47 + 3 × 7.04 + min(5, 3 + 1) × 3.47
        {2, 3, true, 36.33},
        // the same without bases: 2 × 3.67 + 3 × 3.78 − 5 × 3.47 + 1 × 3.47
        {2, 3, false, 4.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heatDetectors << " + " << c.sounderBaseDetectors << " bases " << c.includeBases);
        // A new panel is built for each case so that devices from earlier cases do not add up. The
        // first family has one physical loop, so the whole-loop sum and the sum for physical loop
        // 0 must match.
        TLoopPanel panel(Epanel_Type::ptQV733, QStringLiteral("2.5.1.0"), {Dt::dt326M, Dt::dt372M});
        // Addresses run 1, 2, 3 and so on, heat detectors first, then the detectors on sounder
        // bases.
        quint16 address = 1;
        for (int i = 0; i < c.heatDetectors; ++i)
            panel.Add(Dt::dt326M, address++);
        for (int i = 0; i < c.sounderBaseDetectors; ++i)
            panel.Add(Dt::dt372M, address++).SetBaseType(Base::btSOUNDER);
        EXPECT_NEAR(panel.Loop().CalculateAlarmCurrent_mA(-1, c.includeBases), c.alarm_mA, kTolerance);
        EXPECT_NEAR(panel.Loop().CalculateAlarmCurrent_mA(0, c.includeBases), c.alarm_mA, kTolerance)
            << "one physical loop carries the whole logic loop";
    }
}

TEST_F(LogicLoop, FamiliesAllowTheirDefaultModelsAndShapeTheirPhysicalLoops)
{
    // The first family: 250 addresses on a single four-wire physical loop of 2000 m that cannot be
    // disabled, with 25 models allowed by default.
    const TQV7n3LogicLoop first(QStringLiteral("Loop"), nullptr, 0);
    EXPECT_EQ(first.MAX_DEVICES_NUM(), 250);
    EXPECT_EQ(first.PHISICAL_LOOPS_NUM(), 1);
    EXPECT_EQ(first.AvailableDeviceTypes().size(), 25);
    EXPECT_FALSE(first.AvailableDeviceTypes().contains(Dt::dt326KW));
    EXPECT_FALSE(first.AvailableDeviceTypes().contains(Dt::dtJEV372));
    EXPECT_TRUE(first.AvailableDeviceTypes().contains(Dt::dtJAX372));
    const TPhisicalLoop& only = *first.GetRawPhisicalLoop(0);
    EXPECT_EQ(only.WiringMode, EPhisicalLoopWiringMode_Type::lwmFOUR_WIRES);
    EXPECT_EQ(only.WireLength_m, 2000);
    EXPECT_EQ(only.RemoteLedCurrent_mA, 5);
    EXPECT_FALSE(only.CanBeDisabled);

    // The second family: 128 addresses over three physical loops. Only the first of these has a
    // default wire length.
    const TQV736LogicLoop second(QStringLiteral("Loop"), nullptr, 0);
    EXPECT_EQ(second.MAX_DEVICES_NUM(), 128);
    EXPECT_EQ(second.PHISICAL_LOOPS_NUM(), 3);
    EXPECT_EQ(second.AvailableDeviceTypes().size(), 26);
    EXPECT_FALSE(second.AvailableDeviceTypes().contains(Dt::dtKEZ322));
    const quint16 lengths[] = {1000, 0, 0};
    for (quint8 p = 0; p < 3; ++p) {
        EXPECT_EQ(second.GetRawPhisicalLoop(p)->WireLength_m, lengths[p]);
        EXPECT_EQ(second.GetRawPhisicalLoop(p)->WiringMode, EPhisicalLoopWiringMode_Type::lwmFOUR_WIRES);
        EXPECT_FALSE(second.GetRawPhisicalLoop(p)->CanBeDisabled);
    }

    // Passing a set of models replaces the family's default set entirely.
    const TQV736LogicLoop chosen(QStringLiteral("Loop"), nullptr, 0, {Dt::dt326KM});
    EXPECT_EQ(chosen.AvailableDeviceTypes(), (SLoopDeviceSet_Type{Dt::dt326KM}));
}

TEST_F(LogicLoop, AddDeviceRefusesAModelTheLoopDoesNotAllow)
{
    TLoopPanel panel(Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"), {Dt::dt326KM});
    auto refused = CreateLoopDeviceModel(QStringLiteral("Heat"), nullptr, 0, 4, Dt::dt326M, Epanel_Type::ptQV736,
                                         TVersionNumber(QStringLiteral("1.14")));
    // dt326M is not in the panel's allowed set, so AddDevice returns nullptr. The caller keeps the
    // device and the loop stays empty.
    EXPECT_EQ(panel.Loop().AddDevice(refused, 0), nullptr);
    ASSERT_NE(refused, nullptr) << "the refused device stays with the caller";
    EXPECT_EQ(panel.Loop().CountDevices(), 0);
    TQVLoopDevice& placed = panel.Add(Dt::dt326KM, 4, 2);
    // Devices are looked up by address minus one, so address 4 is index 3. The placed device
    // reports the panel as its own.
    EXPECT_EQ(panel.Loop().GetDevice(3), &placed);
    EXPECT_EQ(placed.GetPanel(), &panel);
    EXPECT_EQ(placed.DeviceType(), Dt::dt326KM);
}
