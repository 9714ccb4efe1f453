// The real-time replies taken into the panel's live objects.
#include "panel_link/live/rt_status_pages.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace model_pages;
using enum E_RTSts_Type;
using enum ELoopDevice_Type;
using enum EqvRtLoopStsParam_Type;

class RtStatusPages : public ::testing::Test
{
protected:
    // Place throws when AddDevice gives null, so a model the catalogue lacks stops the test at
    // once instead of producing a null reference.
    static TQVLoopDevice& Place(TQVPanel& panel, ELoopDevice_Type type, int address)
    {
        TQVLoopDevice* placed = AddDevice(panel, type, address);
        if (!placed)
            throw std::runtime_error("no such device model");
        return *placed;
    }

    // Each int becomes one byte. Reply({3, 90, 0x80}) is a three-byte reply: loop state 3, then
    // bytes for addresses 1 and 2.
    static QByteArray Reply(std::initializer_list<int> bytes)
    {
        QByteArray reply;
        for (const int byte : bytes)
            reply.append(static_cast<char>(byte));
        return reply;
    }

    ModelPanels panels;
};
} // namespace

TEST_F(RtStatusPages, PanelStatusBytesBecomeThePanelsStatus)
{
    auto panel = NewPanel(SecondFamily());
    // Seeding rtsFAULT and rtsSCANNING first makes the equality below fail if any earlier bit
    // survived the import.
    panel->RtStatus().SetStatus({rtsFAULT, rtsSCANNING});
    ASSERT_TRUE(ImportRtPanelStatusPage(*panel, 0x1082));
    EXPECT_EQ(panel->RtStatus().Status(), (S_RTStsSet_Type{rtsWARNING, rtsALARM, rtsDAY_MODE_ON}));
    ASSERT_TRUE(ImportRtPanelStatusPage(*panel, 0xE055));
    EXPECT_EQ(panel->RtStatus().Status(), (S_RTStsSet_Type{rtsNETWORK_WARNING, rtsNETWORK_FAULT, rtsNETWORK_PREALARM,
                                                           rtsNETWORK_ALARM, rtsZONE_IN_WALK_TEST, rtsDISABLED_PARTS,
                                                           rtsWALK_TEST_EVENT}));
}

TEST_F(RtStatusPages, ZoneStatusReplacesEachZonesStatusAndOnTheSecondFamilyItsEnabling)
{
    for (const bool second : {true, false}) {
        auto panel = second ? NewPanel(SecondFamily()) : NewPanel(FirstFamily());
        // Byte 0 is zone 0 and byte 1 is zone 1 of page 0. 0x04 sets only bit 2, which disables
        // zone 1 on the second family and gives it no status on either family.
        QByteArray page(64, '\0');
        page[0] = static_cast<char>(0xF9);
        page[1] = 0x04;
        panel->GetQVZone(0)->RtStatus().SetStatus({rtsNOT_SCANNED});
        ASSERT_TRUE(ImportRtZoneStatusPage(*panel, 0, page));
        EXPECT_EQ(panel->GetQVZone(0)->RtStatus().Status(),
                  (S_RTStsSet_Type{rtsWARNING, rtsFAULT, rtsPREALARM, rtsALARM, rtsDOUBLE_ALARM, rtsWALK_TEST_EVENT}));
        EXPECT_TRUE(panel->GetQVZone(0)->enabled());
        EXPECT_EQ(panel->GetQVZone(1)->enabled(), !second);
        EXPECT_TRUE(panel->GetQVZone(1)->RtStatus().Status().IsEmpty());

        // A page past the panel's zones touches nothing; a short page is refused.
        const quint8 beyond = static_cast<quint8>(panel->ZONES_NUM() / 64 + 1);
        EXPECT_TRUE(ImportRtZoneStatusPage(*panel, beyond, QByteArray(64, '\xFF')));
        EXPECT_FALSE(ImportRtZoneStatusPage(*panel, 0, page.first(63)));
        // Zone 0 is still enabled, which shows that neither the page past the end nor the refused
        // 63-byte page touched it.
        EXPECT_TRUE(panel->GetQVZone(0)->enabled());
    }
}

TEST_F(RtStatusPages, DeviceStateTouchesOnlyTheDevicesWhoseByteIsInTheReply)
{
    auto panel = NewPanel(SecondFamily());
    TQVLoopDevice& first = Place(*panel, dt326KM, 1);
    TQVLoopDevice& second = Place(*panel, dt326KM, 2);
    TQVLoopDevice& third = Place(*panel, dt326KM, 3);
    second.RtStatus().SetStatus({rtsNOT_SCANNED, rtsFAULT, rtsDOUBLE_ALARM});
    third.RtStatus().SetStatus({rtsNOT_SCANNED});
    TQVLogicLoop& loop = *panel->GetQvLogicLoop(0);

    // Only addresses 1 and 2 have a byte here. 90 leaves device 1 not scanned and 0x80 changes
    // device 2, while device 3 keeps its seeded status.
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscSTATO_DISPOSITIVO, loop, Reply({3, 90, 0x80})));
    EXPECT_EQ(loop.RtLoopSts().Status(), (S_RTStsSet_Type{rtsLOCAL_PROGRAMMING}));
    EXPECT_EQ(first.RtStatus().Status(), (S_RTStsSet_Type{rtsNOT_SCANNED}));
    EXPECT_EQ(second.RtStatus().Status(), (S_RTStsSet_Type{rtsWARNING, rtsDOUBLE_ALARM}));
    EXPECT_EQ(third.RtStatus().Status(), (S_RTStsSet_Type{rtsNOT_SCANNED})) << "no byte for address 3";

    // Loop state 0 reads as rtsUNKNOWN. This four-byte reply reaches all three devices, and 0x10
    // gives device 3 only rtsALARM.
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscSTATO_DISPOSITIVO, loop, Reply({0, 0x78, 0x40, 0x10})));
    EXPECT_EQ(loop.RtLoopSts().Status(), (S_RTStsSet_Type{rtsUNKNOWN}));
    EXPECT_EQ(first.RtStatus().Status(), (S_RTStsSet_Type{rtsFAULT, rtsPREALARM, rtsALARM, rtsWALK_TEST_EVENT}));
    EXPECT_EQ(second.RtStatus().Status(), (S_RTStsSet_Type{rtsFAULT, rtsDOUBLE_ALARM}));
    EXPECT_EQ(third.RtStatus().Status(), (S_RTStsSet_Type{rtsALARM}));

    EXPECT_FALSE(ImportRtLogicLoopStatusPage(rtlscSTATO_DISPOSITIVO, loop, QByteArray()));
}

// On the first family the state byte also feeds the module's input channels. 0x05 makes input 0
// active and input 1 not, while the device's own status comes out empty.
TEST_F(RtStatusPages, FirstFamilyDeviceStateAlsoCarriesTheFirstThreeInputs)
{
    auto panel = NewPanel(FirstFamily());
    TQVLoopDevice& module = Place(*panel, dtPAX322, 1);
    ASSERT_GE(module.MAX_INP_CHANNELS(), 2);
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscSTATO_DISPOSITIVO, *panel->GetQvLogicLoop(0), Reply({1, 0x05})));
    EXPECT_TRUE(module.GetInputChannel(0)->RtStatus().Active());
    EXPECT_FALSE(module.GetInputChannel(1)->RtStatus().Active());
    EXPECT_EQ(module.RtStatus().Status(), S_RTStsSet_Type{});
}

// Each value is ten times the address plus the reply's order. So 22 is device 2's second input,
// which on the dt326KM lands in the heat channel, while on the dt326KW the second input goes to
// smoke.
TEST_F(RtStatusPages, InputValuesGoToTheChannelTheDetectorModelReportsThere)
{
    auto panel = NewPanel(SecondFamily());
    auto& tripleSensor = dynamic_cast<TQVDetectorDevice&>(Place(*panel, dt326KW, 1));
    auto& smokeHeat = dynamic_cast<TQVDetectorDevice&>(Place(*panel, dt326KM, 2));
    TQVLoopDevice& module = Place(*panel, dtPAX322, 3);
    TQVLogicLoop& loop = *panel->GetQvLogicLoop(0);
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscINP1, loop, Reply({1, 11, 21, 31})));
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscINP2, loop, Reply({1, 12, 22, 32})));
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscINP3, loop, Reply({1, 13, 23, 33})));
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscDIRTY_LEVEL, loop, Reply({1, 14, 24, 34})));
    EXPECT_EQ(tripleSensor.HeatChannel()->RtStatus().AnalogValue(), 11);
    EXPECT_EQ(tripleSensor.SmokeChannel()->RtStatus().AnalogValue(), 12);
    EXPECT_EQ(tripleSensor.CoChannel()->RtStatus().AnalogValue(), 13);
    EXPECT_EQ(tripleSensor.RtStatus().DirtyLevelValue(), 14);
    EXPECT_EQ(smokeHeat.SmokeChannel()->RtStatus().AnalogValue(), 21);
    EXPECT_EQ(smokeHeat.HeatChannel()->RtStatus().AnalogValue(), 22);
    EXPECT_EQ(module.GetInputChannel(0)->RtStatus().AnalogValue(), 31);
    EXPECT_EQ(module.GetInputChannel(1)->RtStatus().AnalogValue(), 32);
}

TEST_F(RtStatusPages, ActivationsAndEnablingsFollowTheDeviceFamily)
{
    auto panel = NewPanel(SecondFamily());
    TQVLoopDevice& detector = Place(*panel, dt326KM, 1);
    TQVLoopDevice& callPoint = Place(*panel, dtLH346, 2);
    TQVLoopDevice& outputModule = Place(*panel, dtKEW322, 3);
    auto& module = dynamic_cast<TQVInOutDevice&>(Place(*panel, dtPAX322, 4));
    ASSERT_TRUE(module.hasAtleastOneProgrammableChannel());
    ASSERT_NE(module.GetOutputChannel(0), nullptr);
    TQVLogicLoop& loop = *panel->GetQvLogicLoop(0);

    // Addresses 1 to 3 get 0. The module at address 4 gets 0x12, which activates input 1 and
    // output 0 but not input 0.
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscSTATO_ATTIVAZIONE_CANALI_INOUT, loop, Reply({1, 0, 0, 0, 0x12})));
    EXPECT_FALSE(module.GetInputChannel(0)->RtStatus().Active());
    EXPECT_TRUE(module.GetInputChannel(1)->RtStatus().Active());
    EXPECT_TRUE(module.GetOutputChannel(0)->RtStatus().Active());

    // The bits mean different things by device family. 0x01 disables the detector and the call
    // point, and 0x10 disables the output module. On the module, 0x12 disables input 1 and output
    // 0 while input 0 stays enabled.
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscSTATO_ABILITAZIONE_DISPOSITIVO, loop, Reply({1, 0x01, 0x01, 0x10, 0x12})));
    EXPECT_FALSE(detector.enabled());
    EXPECT_FALSE(callPoint.enabled());
    EXPECT_FALSE(outputModule.enabled());
    EXPECT_TRUE(module.GetInputChannel(0)->Enabled());
    EXPECT_FALSE(module.GetInputChannel(1)->Enabled());
    EXPECT_FALSE(module.GetOutputChannel(0)->enabled());

    // Each byte has every bit set except the disabling one, so only that bit decides. The reply
    // stops at address 3 and leaves the module as it was.
    ASSERT_TRUE(ImportRtLogicLoopStatusPage(rtlscSTATO_ABILITAZIONE_DISPOSITIVO, loop, Reply({1, 0xFE, 0xFE, 0xEF})));
    EXPECT_TRUE(detector.enabled());
    EXPECT_TRUE(callPoint.enabled());
    EXPECT_TRUE(outputModule.enabled());
}
