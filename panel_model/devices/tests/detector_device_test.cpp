// Detectors and call points: their channels and defaults, bases, algorithm rules and dirty level.
#include "panel_model/devices/qv_call_point_device.h"
#include "panel_model/devices/qv_detector_device.h"
#include "test_support/panel_model/model_services_fixture.h"
#include "test_support/panel_model/qv_loop_fixture.h"

#include <gtest/gtest.h>

using namespace qv_loop_fixture;

namespace {

using Dt = ELoopDevice_Type;
using Alg = EInputAlgorithm_Type;
using Table = TQVInputChannel::ThresholdTable;

// Keeps the services and the shipped catalogue alive for each test. Make builds a device outside
// any panel at version "1.14", on ptQV736 unless a panel type is given.
class Detector : public ::testing::Test
{
protected:
    template <class Device = TQVDetectorDevice>
    static std::unique_ptr<Device> Make(Dt type, Epanel_Type panelType = Epanel_Type::ptQV736)
    {
        return LooseDevice<Device>(type, panelType, "1.14", QStringLiteral("Detector"));
    }

    // Day and night tables must both equal the one expected table. The ASSERT returns only from
    // this helper, so the calling test continues.
    static void ExpectTables(const TQVInputChannel* channel, const Table& table)
    {
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->ThresholdsDay(), table) << channel->name().toStdString();
        EXPECT_EQ(channel->ThresholdsNight(), table) << channel->name().toStdString();
    }

    ModelServices services;
    ShippedCatalogue catalogue;
};

} // namespace

// Each layout's input channels must appear in index order with the expected name and type, and
// each must be programmable with 0 zones.
TEST_F(Detector, ChannelsOfEachLayoutInIndexOrder)
{
    struct Case {
        Dt type;
        std::vector<std::pair<const char*, EInputChannel_Type>> channels;
    };
    const auto smoke = EInputChannel_Type::ictSMOKE;
    const auto heat = EInputChannel_Type::ictHEAT;
    const auto co = EInputChannel_Type::ictCARBON_MONOXIDE;
    const Case cases[] = {
        {Dt::dt326KM, {{"Smoke Channel", smoke}, {"Heat Channel", heat}}},
        {Dt::dt372K, {{"Smoke Channel", smoke}}},
        {Dt::dtQV122M, {{"Heat Channel", heat}}},
        {Dt::dt326WM, {{"Heat Channel", heat}, {"CO Channel", co}}},
        {Dt::dt372KW, {{"Heat Channel", heat}, {"Smoke Channel", smoke}, {"CO Channel", co}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumValueName(c.type).toStdString());
        const auto detector = Make(c.type);
        // Stops before indexing past the expected list when a model has a different channel count.
        ASSERT_EQ(detector->MAX_INP_CHANNELS(), c.channels.size());
        for (int i = 0; i < detector->MAX_INP_CHANNELS(); ++i) {
            const TQVInputChannel& channel = *detector->GetInputChannel(i);
            EXPECT_EQ(channel.name(), QString::fromLatin1(c.channels[static_cast<std::size_t>(i)].first));
            EXPECT_EQ(channel.InputType(), c.channels[static_cast<std::size_t>(i)].second);
            EXPECT_EQ(channel.Idx(), i);
            EXPECT_TRUE(channel.isProgrammable());
            EXPECT_EQ(channel.NumZones(), 0);
        }
    }
}

// A smoke-and-heat model starts with normal thresholds on both channels, default algorithm and
// normal sensitivity, a normal base, zone 0, LED blinking, zone processing, and no CO channel.
TEST_F(Detector, SmokeAndHeatDetectorStartsWithNormalThresholds)
{
    const auto detector = Make(Dt::dt326KM);
    ExpectTables(detector->SmokeChannel(), {112, 145, 0, 0, 0, 0});
    ExpectTables(detector->HeatChannel(), {120, 157, 0, 0, 0, 0});
    EXPECT_EQ(detector->SmokeChannel()->IcAlgorithmDay(), Alg::atDEFAULT);
    EXPECT_EQ(detector->SmokeChannel()->SensitivityNight(), EInputSensitivity_Type::isNORMAL);
    EXPECT_EQ(detector->BaseType(), ELoopDeviceBase_Type::btNORMAL);
    EXPECT_EQ(detector->DevZone(), 0);
    EXPECT_TRUE(detector->LedBlinking());
    EXPECT_TRUE(detector->Processing().UseZoneSettings);
    EXPECT_EQ(detector->CoChannel(), nullptr);
}

// The triple sensor takes different smoke thresholds from the smoke-and-heat model, adds a CO
// table, and uses the universal algorithm at night.
TEST_F(Detector, TripleSensorStartsWithKorvexalThresholds)
{
    const auto detector = Make(Dt::dt326KW);
    ExpectTables(detector->SmokeChannel(), {109, 144, 0, 0, 0, 0});
    ExpectTables(detector->CoChannel(), {65, 85, 0, 0, 0, 0});
    ExpectTables(detector->HeatChannel(), {120, 157, 0, 0, 0, 0});
    EXPECT_EQ(detector->SmokeChannel()->IcAlgorithmNight(), Alg::atUNIVERSAL);
}

// On ptQV733 both smoke-only models offer the same three bases and fit a base with no output. On
// ptQV736 they take the catalogue's base set.
TEST_F(Detector, SmokeOnlyModelsHaveFixedBasesAndNoBaseOutputOnTheFirstFamily)
{
    for (const Dt type : {Dt::dt365K, Dt::dt372K}) {
        const auto first = Make(type, Epanel_Type::ptQV733);
        EXPECT_EQ(first->AvailableBases(), (SLoopDeviceBaseSet_Type{ELoopDeviceBase_Type::btNORMAL, ELoopDeviceBase_Type::btISOLATOR,
                                                                    ELoopDeviceBase_Type::btADDRESSABLE}));
        EXPECT_NE(first->Base(), nullptr);
        EXPECT_EQ(first->BaseOutput(), nullptr);
        const auto second = Make(type, Epanel_Type::ptQV736);
        EXPECT_EQ(second->AvailableBases(), catalogue.catalogue().PanelCfg(Epanel_Type::ptQV736).GetSetOfAvailableDeviceBases());
    }
}

// With smoke day set to enhanced, heat day loses DISABLED but heat night keeps it. With heat
// disabled, smoke day narrows to DEFAULT. A CO query on a model without CO gives an empty set. On
// dt326WM, disabling CO at night removes DISABLED from heat night.
TEST_F(Detector, HeatAndItsPartnerExcludeEachOtherOnTheSmokeAndHeatModels)
{
    const auto detector = Make(Dt::dt326KM);
    detector->SmokeChannel()->SetIcAlgorithmDay(Alg::atENHANCED);
    EXPECT_EQ(detector->GetChannelAvailableAlgorithms(EInputChannel_Type::ictHEAT, true), (EInputAlgorithmSet_Type{Alg::atA1R, Alg::atA2S}));
    EXPECT_EQ(detector->GetChannelAvailableAlgorithms(EInputChannel_Type::ictHEAT, false),
              (EInputAlgorithmSet_Type{Alg::atA1R, Alg::atA2S, Alg::atDISABLED}));
    detector->SmokeChannel()->SetIcAlgorithmDay(Alg::atDEFAULT);
    detector->HeatChannel()->SetIcAlgorithmDay(Alg::atDISABLED);
    EXPECT_EQ(detector->GetChannelAvailableAlgorithms(EInputChannel_Type::ictSMOKE, true), (EInputAlgorithmSet_Type{Alg::atDEFAULT}));
    EXPECT_EQ(detector->GetChannelAvailableAlgorithms(EInputChannel_Type::ictCARBON_MONOXIDE, true), EInputAlgorithmSet_Type{});

    const auto withCo = Make(Dt::dt326WM);
    withCo->CoChannel()->SetIcAlgorithmNight(Alg::atDISABLED);
    EXPECT_EQ(withCo->GetChannelAvailableAlgorithms(EInputChannel_Type::ictHEAT, false), (EInputAlgorithmSet_Type{Alg::atA1R, Alg::atA2S}));

    const auto triple = Make(Dt::dt372KW);
    triple->SmokeChannel()->SetIcAlgorithmDay(Alg::atHIGH_IMMUNITY);
    EXPECT_EQ(triple->GetChannelAvailableAlgorithms(EInputChannel_Type::ictSMOKE, true),
              (EInputAlgorithmSet_Type{Alg::atUNIVERSAL, Alg::atHIGH_IMMUNITY}))
        << "the triple sensor keeps the plain rule";
}

// Expected values fit (level − 20) / 35: 55 gives 1 and 90 gives 2, while 19 and 20 both give 0. A
// heat-only model reports 0 even at level 90.
TEST_F(Detector, DirtyLevelCountsFromTwentyInStepsOfThirtyFive)
{
    const auto detector = Make(Dt::dt326KM);
    const std::pair<quint8, float> levels[] = {{19, 0.0F}, {20, 0.0F}, {55, 1.0F}, {90, 2.0F}};
    for (const auto& [level, percentage] : levels) {
        detector->RtStatus().SetDirtyLevelValue(level);
        EXPECT_FLOAT_EQ(detector->GetDirtyLevelPercentage(), percentage) << int(level);
    }
    const auto heatOnly = Make(Dt::dt326M);
    heatOnly->RtStatus().SetDirtyLevelValue(90);
    EXPECT_FLOAT_EQ(heatOnly->GetDirtyLevelPercentage(), 0.0F);
}

// A call point has no LED, no base, a fixed 0.46 mA alarm current and one non-programmable switch
// input without zones.
TEST_F(Detector, CallPointHasOneFixedSwitch)
{
    const auto callPoint = Make<TQVCallPointDevice>(Dt::dtQV182KF);
    ASSERT_NE(callPoint, nullptr);
    EXPECT_FALSE(callPoint->hasALed());
    EXPECT_FALSE(callPoint->LedBlinking());
    EXPECT_DOUBLE_EQ(callPoint->AlarmCurrent_mA(), 0.46);
    EXPECT_EQ(callPoint->Base(), nullptr);
    const TQVInputChannel& switchInput = *callPoint->GetInputChannel(0);
    EXPECT_EQ(switchInput.name(), QStringLiteral("Call Point Switch"));
    EXPECT_FALSE(switchInput.isProgrammable());
    EXPECT_EQ(switchInput.NumZones(), 0);
    // dtLH346 is a call point that does blink its LED.
    EXPECT_TRUE(Make<TQVCallPointDevice>(Dt::dtLH346)->LedBlinking());
}

// A loose device has no panel, so the outputs' GetPanel is nullptr.
TEST_F(Detector, BaseOutputAndRemoteLedStartAtTheirDefaults)
{
    const auto detector = Make(Dt::dt326M);
    const TQVDeviceBaseOut* baseOutput = detector->BaseOutput();
    ASSERT_NE(baseOutput, nullptr);
    EXPECT_EQ(baseOutput->name(), QStringLiteral("Base Output"));
    EXPECT_TRUE(baseOutput->IsProgrammable());
    EXPECT_TRUE(baseOutput->OptionsPanel().Alarm);
    EXPECT_EQ(baseOutput->GetPanel(), nullptr);
    const TQVRemoteLedOut* remoteLed = detector->RemoteLedOutput();
    ASSERT_NE(remoteLed, nullptr);
    EXPECT_EQ(remoteLed->name(), QStringLiteral("RemoteLedOutput"));
    EXPECT_FALSE(remoteLed->Silenceable);
    // The casts give the initializer list one element type, so both outputs run through the same
    // checks.
    for (const TQVOutChannel* output : {static_cast<const TQVOutChannel*>(baseOutput), static_cast<const TQVOutChannel*>(remoteLed)}) {
        EXPECT_EQ(output->NumZones(), 4);
        EXPECT_EQ(output->NumTriggerPoints(), 3);
        EXPECT_TRUE(output->HasNetwork());
    }
}

// Once the device is added to a panel's loop at address 9, outputs and inputs all resolve that
// panel.
TEST_F(Detector, OutputsFindTheirPanelThroughTheLoop)
{
    TLoopPanel panel(Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"), {Dt::dt326KM});
    TQVLoopDevice& detector = panel.Add(Dt::dt326KM, 9);
    EXPECT_EQ(detector.BaseOutput()->GetPanel(), &panel);
    EXPECT_EQ(detector.RemoteLedOutput()->GetPanel(), &panel);
    EXPECT_EQ(detector.GetInputChannel(1)->GetPanel(), &panel);
}
