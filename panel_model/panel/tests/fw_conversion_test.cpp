/*
 * Tests firmware conversion of a QV736 panel: which target versions a panel accepts, and what
 * converting down to 1.0 and back up does to things. This covers loop devices, their outputs,
 * panel options, zones, panel outputs and the clipboard. The helpers build a panel at a catalogue
 * firmware and place a device on logic loop 0 by address. They also report the main controller's
 * version and the class or output count found at an address. Each test creates PanelTestServices
 * before building any panel.
 */
#include "common/xml/xml_clipboard.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_model/panel_fixture.h"

#include <gtest/gtest.h>

namespace {
using Dt = ELoopDevice_Type;

std::unique_ptr<TQVPanel> PanelAt(const char* version, Epanel_Variant variant = Epanel_Variant::pvQV736G)
{
    // The version must exist in the catalogue for that variant, since the lookup result is
    // dereferenced without a check.
    const TFirmwareCfg* firmware = CfgDb().PanelCfg(Epanel_Type::ptQV736).SearchFirmware(variant, QString::fromLatin1(version));
    return TQVStuffFactory::CreatePanel(nullptr, 0, variant, *firmware, EpanelNet_Type::pntMASTER);
}

TQVLoopDevice* Place(TQVPanel& panel, int address, Dt model)
{
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
    // Addresses are one-based and device indexes zero-based, so address 5 becomes index 4. The
    // device is built for the main controller's current firmware version.
    auto device = TQVStuffFactory::CreateLoopDevice(QStringLiteral("Device %1").arg(address), &loop, address - 1, address, model,
                                                    Epanel_Type::ptQV736, panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    // The physical loop is (address - 1) modulo the loop count; with two loops, address 3 gives (3
    // - 1) % 2 = 0.
    return loop.AddDevice(device, static_cast<quint8>((address - 1) % loop.PHISICAL_LOOPS_NUM()));
}

QString MainVersion(const TQVPanel& panel)
{
    return panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version().AsString();
}

// The class of the device at the address, "-" for an empty slot.
QString ClassAt(const TQVPanel& panel, int address)
{
    const TQVLoopDevice* device = panel.GetQvLogicLoop(0)->GetDevice(static_cast<quint16>(address - 1));
    return device ? device->ClassName() : QStringLiteral("-");
}

int OutputsAt(const TQVPanel& panel, int address)
{
    const TQVLoopDevice* device = panel.GetQvLogicLoop(0)->GetDevice(static_cast<quint16>(address - 1));
    // -1 marks an empty slot and cannot be confused with an output count.
    return device ? device->MAX_OUT_CHANNELS() : -1;
}
} // namespace

TEST(FwConversion, OnlyTheFiveVersionsOfTheTwoOlderVariantsConvert)
{
    PanelTestServices services;
    // From 1.12.x, 1.14.x and 1.0.34 are accepted, while its own version, 1.11 and an empty string
    // are refused. The NE and E variants and a QV763 panel refuse their targets.
    const auto panel = PanelAt("1.12.x");
    EXPECT_TRUE(panel->CanConvertToFwVersion(QStringLiteral("1.14.x")));
    EXPECT_TRUE(panel->CanConvertToFwVersion(QStringLiteral("1.0.34")));
    EXPECT_FALSE(panel->CanConvertToFwVersion(QStringLiteral("1.12.x")));
    EXPECT_FALSE(panel->CanConvertToFwVersion(QStringLiteral("1.11")));
    EXPECT_FALSE(panel->CanConvertToFwVersion(QString()));
    EXPECT_FALSE(PanelAt("1.13.x", Epanel_Variant::pvQV736NE)->CanConvertToFwVersion(QStringLiteral("1.14.x")));
    EXPECT_FALSE(PanelAt("1.13.x", Epanel_Variant::pvQV736E)->CanConvertToFwVersion(QStringLiteral("1.13.0")));
    EXPECT_FALSE(TQVStuffFactory::CreatePanel(nullptr, 0, Epanel_Variant::pvQV763,
                                              *CfgDb().PanelCfg(Epanel_Type::ptQV733).SearchClosestFirmware(Epanel_Variant::pvQV763, QString()),
                                              EpanelNet_Type::pntMASTER)
                     ->CanConvertToFwVersion(QStringLiteral("1.0.x")));

    panel->ConvertToFwVersion(QStringLiteral("1.11.2"));
    EXPECT_EQ(MainVersion(*panel), QStringLiteral("1.12.3.0"));
}

TEST(FwConversion, DownToOneZeroAndBackUpChangesTheDevicesEachVersionLacks)
{
    PanelTestServices services;
    const auto panel = PanelAt("1.14.x");
    struct Row {
        int address;
        Dt model;
        const char* at1_0;     // class after 1.14 -> 1.0, "-" when removed
        int outputsAt1_0;      // -1: not compared (or no device)
        const char* at1_14;    // class after going back up to 1.14
        int outputsAt1_14;
    };
    // Each row is placed, converted down to 1.0, then converted back up to 1.14. A "-" row is a
    // type that is removed on the way down and not brought back on the way up.
    const Row rows[] = {
        {1, Dt::dt326KM, "TQVD326KM", -1, "TQVD326KM", -1},
        {2, Dt::dtKEZ322, "TQVOKEZ322", -1, "TQVOKEZ322", -1},
        // Two outputs from 1.10 on, one combined output before.
        {3, Dt::dtVRNO3nn, "TQVOVRNO3nn", 1, "TQVOVRNO3nn", 2},
        {4, Dt::dtVRNO5k, "TQVOVRNO5k", 1, "TQVOVRNO5k", 2},
        {5, Dt::dtVRTG322, "-", -1, "-", -1},
        {6, Dt::dtVRTG5k, "-", -1, "-", -1},
        // The 1.14 sounders become the older models that 1.13 knows, and stay so.
        {7, Dt::dtQV112Fn, "TQVOVRGE3nn", -1, "TQVOVRGE3nn", -1},
        {8, Dt::dtQV112UEG, "TQVOVRNO5k", 1, "TQVOVRNO5k", 2},
        {9, Dt::dtQV112UOG, "-", -1, "-", -1},
        {10, Dt::dt372KM, "-", -1, "-", -1},
    };
    for (const Row& row : rows)
        ASSERT_NE(Place(*panel, row.address, row.model), nullptr) << row.address;
    // Address 3 is index 2. Its first output gets zone 7 in slot 0 and a linked delay of 30, which
    // must survive the single-output stage at 1.0.
    TQVOutChannel& first = *panel->GetQvLogicLoop(0)->GetDevice(2)->GetOutputChannel(0);
    first.zones().SetZone(0, 7);
    first.LinkedDelay = 30;
    // These values show what the downgrade clears: the monostable duration of 9 becomes 0, and the
    // zone's SoundersOn is switched off.
    panel->Options().MonostableOutputsDuration = 9;
    panel->GetQVZone(3)->SoundersOn = true;

    panel->ConvertToFwVersion(QStringLiteral("1.0.x"));
    EXPECT_EQ(MainVersion(*panel), QStringLiteral("1.0.x"));
    EXPECT_EQ(panel->Options().MonostableOutputsDuration, 0);
    EXPECT_FALSE(panel->GetQVZone(3)->SoundersOn);
    EXPECT_FALSE(panel->GetQvLogicLoop(0)->AvailableDeviceTypes().contains(Dt::dtVRTG322));
    for (const Row& row : rows) {
        EXPECT_EQ(ClassAt(*panel, row.address), QLatin1String(row.at1_0)) << row.address;
        if (row.outputsAt1_0 >= 0) {
            EXPECT_EQ(OutputsAt(*panel, row.address), row.outputsAt1_0) << row.address;
        }
    }
    // Address 7 (index 6) held a QV112Fn, which at 1.0 becomes a VRGE3nn of subtype VRGE322D.
    EXPECT_EQ(panel->GetQvLogicLoop(0)->GetDevice(6)->DeviceType(), Dt::dtVRGE3nn);
    EXPECT_EQ(panel->GetQvLogicLoop(0)->GetDevice(6)->Subtype(), ELoopDeviceSub_Type::dstVRGE322D);

    panel->ConvertToFwVersion(QStringLiteral("1.14.x"));
    EXPECT_EQ(MainVersion(*panel), QStringLiteral("1.14.x"));
    // The upgrade sets the monostable duration to 3 rather than restoring the 9, and sets the
    // timed warning duration to 5.
    EXPECT_EQ(panel->Options().MonostableOutputsDuration, 3);
    EXPECT_EQ(panel->Options().TimedWarningDuration, 5);
    // After the upgrade, the loop's available device types equal the catalogue set for 1.14.x on
    // the G variant.
    EXPECT_EQ(panel->GetQvLogicLoop(0)->AvailableDeviceTypes(),
              CfgDb().PanelCfg(Epanel_Type::ptQV736).SearchFirmware(Epanel_Variant::pvQV736G, QStringLiteral("1.14.x"))->SetOfAvailableLoopDevices());
    for (const Row& row : rows) {
        EXPECT_EQ(ClassAt(*panel, row.address), QLatin1String(row.at1_14)) << row.address;
        if (row.outputsAt1_14 >= 0) {
            EXPECT_EQ(OutputsAt(*panel, row.address), row.outputsAt1_14) << row.address;
        }
    }
    // The sounder's only output of 1.0 lives on in both outputs of 1.10.
    const TQVLoopDevice& sounder = *panel->GetQvLogicLoop(0)->GetDevice(2);
    // Both outputs at 1.14 carry the zone 7 and delay 30 that were set on the single output before
    // the downgrade.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sounder.GetOutputChannel(i)->zones().Zone(0), 7) << i;
        EXPECT_EQ(sounder.GetOutputChannel(i)->LinkedDelay, 30) << i;
    }
}

TEST(FwConversion, TheSecondOutputOfAnUpgradedSounderTakesTheFirstOnesSettings)
{
    PanelTestServices services;
    const auto panel = PanelAt("1.0.x");
    TQVLoopDevice* device = Place(*panel, 5, Dt::dtVRNO3nn);
    ASSERT_NE(device, nullptr);
    TQVOutChannel& only = *device->GetOutputChannel(0);
    // Each of these settings is checked on the second output after conversion to 1.10.x.
    only.zones().SetZone(1, 12);
    only.SetTriggerDevice(0, SDeviceRef{0, 9, 1});
    only.Silenceable = false;
    only.LinkedDelay = 45;
    only.OptionsZone().Alarm = true;
    only.OptionsPanel().Fault = true;

    panel->ConvertToFwVersion(QStringLiteral("1.10.x"));
    // Address 5 is index 4.
    const TQVLoopDevice& upgraded = *panel->GetQvLogicLoop(0)->GetDevice(4);
    ASSERT_EQ(upgraded.MAX_OUT_CHANNELS(), 2);
    const TQVOutChannel& second = *upgraded.GetOutputChannel(1);
    EXPECT_EQ(second.zones().Zone(1), 12);
    EXPECT_EQ(second.TriggerDevice(0), (SDeviceRef{0, 9, 1}));
    EXPECT_FALSE(second.Silenceable);
    EXPECT_EQ(second.LinkedDelay, 45);
    EXPECT_TRUE(second.OptionsZone().Alarm);
    EXPECT_TRUE(second.OptionsPanel().Fault);
    // After conversion, the loop's device types include VRTG5k, which the previous test shows is
    // removed at 1.0.
    EXPECT_TRUE(panel->GetQvLogicLoop(0)->AvailableDeviceTypes().contains(Dt::dtVRTG5k));
}

TEST(FwConversion, DowngradeToOneZeroResetsThePanelOutputsAlsoWithAnEmptyLoop)
{
    PanelTestServices services;
    const auto panel = PanelAt("1.10.x");
    // Every output is set active on disablement, so the reset can be seen slot by slot.
    for (quint8 slot = 0; slot < panel->OUTPUTS_NUM(); ++slot)
        panel->GetOutputBySlot(slot)->ActiveOnDisablement = true;
    panel->ConvertToFwVersion(QStringLiteral("1.0.x"));
    for (quint8 slot = 0; slot < panel->OUTPUTS_NUM(); ++slot) {
        const TQVPanelOut& output = *panel->GetOutputBySlot(slot);
        // The first output is the panel's own; NAC outputs keep the setting.
        const bool kept = slot == 0 || output.PanelOutputType == EpanelOutput_Type::potNAC;
        EXPECT_EQ(output.ActiveOnDisablement, kept) << int(slot);
    }
}

TEST(FwConversion, TheUsersCopyBufferIsLeftAsItWas)
{
    PanelTestServices services;
    const auto panel = PanelAt("1.14.x");
    ASSERT_NE(Place(*panel, 1, Dt::dtQV112Fn), nullptr);
    TXmlClipboard& clipboard = services.AppClipboard();
    // The zone copied under "CpZone" must still be pastable after the conversion turns the device
    // at address 1 into a VRGE3nn.
    clipboard.CopyToClipboard(*panel->GetQVZone(0), QStringLiteral("CpZone"));
    panel->ConvertToFwVersion(QStringLiteral("1.0.x"));
    EXPECT_EQ(ClassAt(*panel, 1), QStringLiteral("TQVOVRGE3nn"));
    EXPECT_TRUE(clipboard.ClipboardPastable(QStringLiteral("CpZone")));
}
