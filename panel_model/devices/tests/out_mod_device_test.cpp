// Sounders, beacons and output modules: their outputs, bases, tones, volume steps, sound
// defaults and XML.
#include "common/xml/xml_document_bytes.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "test_support/panel_model/model_services_fixture.h"
#include "test_support/panel_model/qv_loop_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace qv_loop_fixture;

namespace {

using Dt = ELoopDevice_Type;
using Tone = ESonavireTone_Type;

// Devices are built as TQVOutModDevice so their sound fields, tone sets and volume tables can be
// reached directly.
class OutputDevice : public ::testing::Test
{
protected:
    // The firmware defaults to 1.14.2. The output layout, class and currents of some models depend
    // on it, as the split-output and older-model tests show.
    static std::unique_ptr<TQVOutModDevice> Make(Dt type, Epanel_Type panelType = Epanel_Type::ptQV736, const char* firmware = "1.14.2")
    {
        return LooseDevice<TQVOutModDevice>(type, panelType, firmware, QStringLiteral("Sounder"));
    }

    // The outputs as "name:kind" with S for a sounder output, B for a beacon output.
    static QStringList Outputs(const TQVLoopDevice& device)
    {
        QStringList outputs;
        for (int i = 0; i < device.MAX_OUT_CHANNELS(); ++i) {
            const TQVOutChannel& output = *device.GetOutputChannel(i);
            // Both flags give "SB", as on the single VRNO output below the firmware gate; neither
            // flag gives an empty kind.
            const QString kind = QLatin1String(output.IsSounderOut ? "S" : "") + QLatin1String(output.IsBeaconOut ? "B" : "");
            outputs << output.name() + u':' + kind + u':' + EnumValueName(output.OutputType());
        }
        return outputs;
    }

    ModelServices services;
    ShippedCatalogue catalogue;
};

} // namespace

// Each row lists the expected outputs as name, kind and output type. An empty volume list also
// means no tone set. Every row with the 90/103 dB table uses the Sonavire tones, and every row
// with a 60 dB first step uses the AV-base tones.
TEST_F(OutputDevice, OutputsToneSetsVolumesAndSubtypesOfEveryModel)
{
    struct Case {
        Dt type;
        QStringList outputs;
        bool sonavireTones;  // else the base-sounder tones; nothing for no tones
        std::vector<std::uint8_t> volumes;
        ELoopDeviceSub_Type subtype;
    };
    const auto none = ELoopDeviceSub_Type::dstNONE;
    const QString single = QStringLiteral("otOUTPUT_MODULE");
    const QString multi = QStringLiteral("otMULTI_IO_MODULE");
    // Builds the two outputs of a split model: "<model> Sounder" with kind S, then "<model>
    // Beacon" with kind B, both multi-I/O.
    const auto pair = [&](const char* model) {
        return QStringList{QStringLiteral("%1 Sounder:S:").arg(QLatin1String(model)) + multi,
                           QStringLiteral("%1 Beacon:B:").arg(QLatin1String(model)) + multi};
    };
    const Case cases[] = {
        {Dt::dtKEW322, {QStringLiteral("KEW Output:S:") + single}, false, {}, none},
        {Dt::dtKEZ326, {QStringLiteral("KEZ Output:B:") + single}, false, {}, none},
        {Dt::dtVRGE3nn, {QStringLiteral("VRGE Output:S:") + single}, true, {90, 103}, ELoopDeviceSub_Type::dstVRGE322D},
        {Dt::dtVRNO3nn, pair("VRNO"), true, {90, 103}, ELoopDeviceSub_Type::dstVRNO322D},
        {Dt::dtVRGT5k, {QStringLiteral("VRGT Output:S:") + single}, false, {60, 70, 80, 90}, none},
        {Dt::dtVRNO5k, pair("VRNGT"), false, {60, 70, 80, 90}, none},
        {Dt::dtVRTG322, pair("VRTG"), true, {90, 103}, ELoopDeviceSub_Type::dstVRTG322D},
        {Dt::dtVRTG397, pair("VRTG"), true, {90, 103}, none},
        {Dt::dtVRTG5k, pair("VRTGT"), false, {60, 70, 80, 90}, none},
        {Dt::dtQV112FG, {QStringLiteral("QV112FG Output:S:") + single}, false, {60, 70, 80, 90}, none},
        {Dt::dtQV112Fn, {QStringLiteral("QV112Fn Output:S:") + single}, true, {90, 103}, ELoopDeviceSub_Type::dst112FD},
        {Dt::dtQV112UEG, pair("QV112UEG"), false, {60, 70, 80, 90}, none},
        {Dt::dtQV112UEn, pair("QV112UEn"), true, {90, 103}, ELoopDeviceSub_Type::dst112UED},
        {Dt::dtQV112UOG, pair("QV112UOG"), false, {60, 90}, none},
        {Dt::dtQV116UOG, pair("QV116UOG"), false, {60, 90}, none},
        {Dt::dtQV112UOn, pair("QV112UOn"), true, {90, 103}, ELoopDeviceSub_Type::dst112UOD},
        {Dt::dtQV117UOD, pair("QV117UOD"), true, {90, 103}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumValueName(c.type).toStdString());
        const auto device = Make(c.type);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(Outputs(*device), c.outputs);
        // The expected tone set is empty when the model has no volume steps; otherwise it is
        // Sonavire or AV-base as the row says.
        const SDeviceTonesSet_Type tones = c.volumes.empty() ? SDeviceTonesSet_Type{}
                                           : c.sonavireTones ? TQVOutModDevice::SonavireDeviceTones()
                                                             : TQVOutModDevice::AvBaseDeviceTones();
        EXPECT_EQ(device->availableTones(), tones);
        // This is an ASSERT because the loop below indexes c.volumes by the device's step count.
        ASSERT_EQ(device->NumVolumes(), c.volumes.size());
        for (std::uint8_t step = 0; step < device->NumVolumes(); ++step)
            EXPECT_EQ(device->GetVolume_dB(step), c.volumes[step]);
        EXPECT_EQ(device->Subtype(), c.subtype);
        // Every output of every model shares these settings: 4 zones, 3 trigger points, network,
        // programmable, and the panel Alarm option on.
        for (int i = 0; i < device->MAX_OUT_CHANNELS(); ++i) {
            const TQVOutChannel& output = *device->GetOutputChannel(i);
            EXPECT_EQ(output.NumZones(), 4);
            EXPECT_EQ(output.NumTriggerPoints(), 3);
            EXPECT_TRUE(output.HasNetwork());
            EXPECT_TRUE(output.IsProgrammable());
            EXPECT_TRUE(output.OptionsPanel().Alarm);
        }
    }
}

// The tone enumeration has 18 values (0 to 17). The Sonavire set drops NONE and Australian,
// leaving 16; the AV-base set drops NONE, Temporal 3 and Continuous 850, leaving 15.
TEST_F(OutputDevice, ToneSetsLeaveOutTheirMissingTones)
{
    const SDeviceTonesSet_Type sonavire = TQVOutModDevice::SonavireDeviceTones();
    EXPECT_EQ(sonavire.size(), 16);
    EXPECT_FALSE(sonavire.contains(Tone::stNONE));
    EXPECT_FALSE(sonavire.contains(Tone::stAUSTRALIAN_SOUND));
    const SDeviceTonesSet_Type avBase = TQVOutModDevice::AvBaseDeviceTones();
    EXPECT_EQ(avBase.size(), 15);
    for (const Tone missing : {Tone::stNONE, Tone::stTEMPORAL_3, Tone::stCONTINUOUS_850})
        EXPECT_FALSE(avBase.contains(missing));
    EXPECT_TRUE(avBase.contains(Tone::stAUSTRALIAN_SOUND));
}

// Only ptQV736 from firmware 1.10 splits dtVRNO3nn into separate sounder and beacon outputs.
// 1.0.34 counts as below 1.10, and ptQV733 stays single on 2.5.1.
TEST_F(OutputDevice, SplitOutputsOnlyOnTheSecondFamilyFromFirmware1_10)
{
    struct Case {
        Epanel_Type panelType;
        const char* firmware;
        int outputs;
    };
    const Case cases[] = {
        {Epanel_Type::ptQV736, "1.10", 2}, {Epanel_Type::ptQV736, "1.14.2", 2}, {Epanel_Type::ptQV736, "1.0.34", 1},
        {Epanel_Type::ptQV733, "2.5.1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        const auto sounder = Make(Dt::dtVRNO3nn, c.panelType, c.firmware);
        EXPECT_EQ(sounder->MAX_OUT_CHANNELS(), c.outputs);
        if (c.outputs == 1) {
            EXPECT_EQ(Outputs(*sounder), QStringList{QStringLiteral("VRNO Output:SB:otOUTPUT_MODULE")});
        }
        // The KEZ322 always has a base, blinks and starts on btNORMAL; only its base output
        // follows the split gate.
        const auto sounderBase = Make(Dt::dtKEZ322, c.panelType, c.firmware);
        EXPECT_NE(sounderBase->Base(), nullptr);
        EXPECT_EQ(sounderBase->BaseOutput() != nullptr, c.outputs == 2) << "the sounder base's output follows the same gate";
        EXPECT_TRUE(sounderBase->BeaconBlinks());
        EXPECT_EQ(sounderBase->BaseType(), ELoopDeviceBase_Type::btNORMAL);
    }
}

// An output module allows only the sounder base, starts on it, and gets a fixed, non-programmable
// "Base Output".
TEST_F(OutputDevice, OutputModuleSitsOnASounderBaseWithAFixedOutput)
{
    const auto module = Make(Dt::dtKEW322);
    EXPECT_EQ(module->AvailableBases(), SLoopDeviceBaseSet_Type{ELoopDeviceBase_Type::btSOUNDER});
    EXPECT_EQ(module->BaseType(), ELoopDeviceBase_Type::btSOUNDER);
    ASSERT_NE(module->BaseOutput(), nullptr);
    EXPECT_EQ(module->BaseOutput()->name(), QStringLiteral("Base Output"));
    EXPECT_FALSE(module->BaseOutput()->IsProgrammable());
}

// Below 1.14 the QV112FG is built as the older class, with its output name, currents and the
// dtVRGT5k raw type code. From 1.14.0 its own values apply, such as 8.35 mA instead of 4.4. Tones
// and the 60 to 90 dB steps are the same for both.
TEST_F(OutputDevice, OlderModelBelowFirmware1_14IsTheOlderInEveryRespect)
{
    const auto older = Make(Dt::dtQV112FG, Epanel_Type::ptQV736, "1.13.2");
    EXPECT_EQ(older->ClassName(), QStringLiteral("TQVOVRGT5k"));
    EXPECT_DOUBLE_EQ(older->AlarmCurrent_mA(), 4.4);
    EXPECT_DOUBLE_EQ(older->LoadingUnitsDc(), 16);
    EXPECT_EQ(Outputs(*older), QStringList{QStringLiteral("VRGT Output:S:otOUTPUT_MODULE")});
    EXPECT_EQ(older->RawTypeCode(), catalogue.catalogue().PanelCfg(Epanel_Type::ptQV736).GetDeviceTypeId(Dt::dtVRGT5k));
    const auto newer = Make(Dt::dtQV112FG, Epanel_Type::ptQV736, "1.14.0");
    EXPECT_DOUBLE_EQ(newer->AlarmCurrent_mA(), 8.35);
    EXPECT_EQ(Outputs(*newer), QStringList{QStringLiteral("QV112FG Output:S:otOUTPUT_MODULE")});
    for (const auto* device : {older.get(), newer.get()}) {
        EXPECT_EQ(device->availableTones(), TQVOutModDevice::AvBaseDeviceTones());
        EXPECT_EQ(device->VolumeValues_db_Set(), (SByteSet{60, 70, 80, 90}));
    }
}

// The country is set in the services before each device is made. 528 gives the Dutch slow whoop
// for all five sounds, and the other tested code gives the 7 Hz fast sweep.
TEST_F(OutputDevice, SoundDefaultsFollowTheCountryTheVolumeStepsAndTheBeacon)
{
    for (const std::int32_t country : {528, 380}) {
        services.SetCountry(country);
        const auto sounder = Make(Dt::dtVRGT5k);
        for (const TSound* sound : {&sounder->SndAlarm, &sounder->SndPrealarm, &sounder->SndWarning, &sounder->SndFault, &sounder->SndWalkTest})
            EXPECT_EQ(sound->Tone, country == 528 ? Tone::stDUTCH_SLOW_WHOOP : Tone::st7HZ_FAST_SWEEP);
    }
    const auto sounder = Make(Dt::dtVRGT5k);
    // Alarm, prealarm and warning start on the loudest step: Volume 3 indexes the 60/70/80/90
    // table and gives 90 dB. Fault and walk test start on step 0.
    for (const TSound* loud : {&sounder->SndAlarm, &sounder->SndPrealarm, &sounder->SndWarning}) {
        EXPECT_EQ(loud->Volume, 3);
        EXPECT_EQ(sounder->GetVolume_dB(loud->Volume), 90);
        EXPECT_FALSE(loud->Blink);
    }
    EXPECT_EQ(sounder->SndFault.Volume, 0);
    EXPECT_EQ(sounder->SndWalkTest.Volume, 0);
    EXPECT_FALSE(sounder->SndFault.Blink);

    // A model with a beacon output blinks on alarm and warning but not on fault.
    const auto withBeacon = Make(Dt::dtQV112UEG);
    EXPECT_TRUE(withBeacon->SndAlarm.Blink);
    EXPECT_TRUE(withBeacon->SndWarning.Blink);
    EXPECT_FALSE(withBeacon->SndFault.Blink);
}

// The file asks for 5 steps and lists 3 values, yet the model's two-entry table keeps its length.
// 91 and 104 replace 90 and 103, and 110 is dropped. Step 2 reads 0 while NumVolumes reports 5, so
// the set of values holds only 91 and 104.
TEST_F(OutputDevice, VolumeTableKeepsItsLengthWhateverTheFileSays)
{
    const auto sounder = Make(Dt::dtVRGE3nn);
    ReadDeviceXml(*sounder, R"(<device numVolumes="5"><volTableDb num="3"><vol value="91"/><vol value="104"/><vol value="110"/></volTableDb></device>)");
    EXPECT_EQ(sounder->NumVolumes(), 5);
    EXPECT_EQ(sounder->GetVolume_dB(0), 91);
    EXPECT_EQ(sounder->GetVolume_dB(1), 104);
    EXPECT_EQ(sounder->GetVolume_dB(2), 0);
    EXPECT_EQ(sounder->VolumeValues_db_Set(), (SByteSet{91, 104}));
}

// The tone and volume containers are written even when empty, each carrying num 0 and no children.
TEST_F(OutputDevice, ModuleWithoutTonesWritesEmptyLists)
{
    pugi::xml_document document;
    Make(Dt::dtKEW322)->ToXmlNode(document.append_child("device"));
    const pugi::xml_node tones = document.child("device").child("availTones");
    ASSERT_TRUE(tones);
    EXPECT_STREQ(tones.attribute("num").value(), "0");
    EXPECT_FALSE(tones.first_child());
    EXPECT_STREQ(document.child("device").child("volTableDb").attribute("num").value(), "0");
}

// The subtype setter keeps the current value when the model does not offer the new one, so
// dstVRNO322D is refused after dstVRGE372. Reading tones takes every child element with a value
// attribute, whatever its name. Tone 4 and other 17 therefore both count, unlike the filtered
// allowedBases list.
TEST_F(OutputDevice, SubtypeAndTonesFromTheFile)
{
    const auto sounder = Make(Dt::dtVRGE3nn);
    sounder->SetSubtype(ELoopDeviceSub_Type::dstVRGE372);
    EXPECT_EQ(sounder->Subtype(), ELoopDeviceSub_Type::dstVRGE372);
    sounder->SetSubtype(ELoopDeviceSub_Type::dstVRNO322D);
    EXPECT_EQ(sounder->Subtype(), ELoopDeviceSub_Type::dstVRGE372);
    ReadDeviceXml(*sounder, R"(<device><availTones num="2"><tone value="4"/><other value="17"/></availTones><sndFlt tone="9" vol="1"/></device>)");
    EXPECT_EQ(sounder->availableTones(), (SDeviceTonesSet_Type{Tone::st2TONE, Tone::stAUSTRALIAN_SOUND}));
    EXPECT_EQ(sounder->SndFault.Tone, Tone::stCONTINUOUS_850);
    EXPECT_EQ(sounder->SndFault.Volume, 1);
}

// The flag is stored on the first output that is both a sounder output and programmable, and the
// getter reads it from there. Making output 0 non-programmable therefore turns UsePanelSettings
// false. The beacon-only KEZ322 has no such output and ignores the setter.
TEST_F(OutputDevice, PanelSettingsFlagLivesOnTheFirstProgrammableSounderOutput)
{
    const auto sounder = Make(Dt::dtQV112UEn);
    sounder->SetUsePanelSettings(true);
    EXPECT_TRUE(sounder->UsePanelSettings());
    EXPECT_TRUE(sounder->GetOutputChannel(0)->UsePanelSettings);
    EXPECT_FALSE(sounder->GetOutputChannel(1)->UsePanelSettings);
    sounder->GetOutputChannel(0)->SetProgrammalilty(false);
    EXPECT_FALSE(sounder->UsePanelSettings());

    const auto beacon = Make(Dt::dtKEZ322);
    beacon->SetUsePanelSettings(true);
    EXPECT_FALSE(beacon->UsePanelSettings());
    EXPECT_FALSE(beacon->GetOutputChannel(0)->UsePanelSettings);
}

TEST_F(OutputDevice, NacFireTakesThePanelsFirstTerminalSettings)
{
    TLoopPanel panel(Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"), {Dt::dtQV112UOn});
    TQVLoopDevice& sounder = panel.Add(Dt::dtQV112UOn, 3);
    // Output 1 is made non-programmable first so that the copy can be seen to skip it.
    sounder.GetOutputChannel(1)->SetProgrammalilty(false);
    sounder.SetSetAsNacFire(true);
    EXPECT_TRUE(sounder.SetAsNacFire()) << "without a terminal output only the flags change";
    EXPECT_EQ(sounder.GetOutputChannel(0)->zones().Zone(0), 0);

    // Once a terminal output is fitted, switching on copies its zones, trigger devices, option
    // groups, silenceable flag, linked delay and timed warning onto each programmable output.
    // These overwrite the output's defaults: zone 0 gets 12, zone 3 gets 40, and Alarm, on by
    // default, follows the terminal and reads off.
    TQVPanelOut& terminal = panel.FitTerminalOutput();
    terminal.zones().SetZone(0, 12);
    terminal.zones().SetZone(3, 40);
    terminal.SetTriggerDevice(1, SDeviceRef{1, 7, 0});
    terminal.OptionsZone().DoubleKnock = true;
    terminal.OptionsPanel().Fault = true;
    terminal.OptionsNetwork()->WalkTest = true;
    terminal.Silenceable = false;
    terminal.LinkedDelay = 30;
    terminal.TimedWarning = true;
    sounder.SetSetAsNacFire(true);
    const TQVOutChannel& copied = *sounder.GetOutputChannel(0);
    EXPECT_EQ(copied.zones().Zone(0), 12);
    EXPECT_EQ(copied.zones().Zone(3), 40);
    EXPECT_EQ(copied.TriggerDevice(1), (SDeviceRef{1, 7, 0}));
    EXPECT_TRUE(copied.OptionsZone().DoubleKnock);
    EXPECT_TRUE(copied.OptionsPanel().Fault);
    EXPECT_FALSE(copied.OptionsPanel().Alarm);
    EXPECT_TRUE(copied.OptionsNetwork()->WalkTest);
    EXPECT_FALSE(copied.Silenceable);
    EXPECT_EQ(copied.LinkedDelay, 30);
    EXPECT_TRUE(copied.TimedWarning);
    const TQVOutChannel& skipped = *sounder.GetOutputChannel(1);
    EXPECT_FALSE(skipped.SetAsNacFire) << "an output that is not programmable is left alone";
    EXPECT_EQ(skipped.zones().Zone(0), 0);

    sounder.SetSetAsNacFire(false);
    EXPECT_FALSE(sounder.SetAsNacFire());
    EXPECT_EQ(copied.zones().Zone(0), 12) << "switching off undoes nothing";
}
