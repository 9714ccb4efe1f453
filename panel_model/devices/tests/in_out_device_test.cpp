// Input and output modules: their inputs' wiring, and the door, dual-detector and key-safe
// modules' own behaviour.
#include "common/settings/qv_exception.h"
#include "common/xml/xml_document_bytes.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_io_rof322.h"
#include "panel_model/devices/qv_io_vkh322.h"
#include "test_support/panel_model/model_services_fixture.h"
#include "test_support/panel_model/qv_loop_fixture.h"

#include <gtest/gtest.h>

using namespace qv_loop_fixture;

namespace {

using Dt = ELoopDevice_Type;
using Conn = EInputConnection_Type;

// Same arrangement as the detector fixture: services and catalogue kept alive, with loose devices
// built at "1.14" on ptQV736 by default.
class InOutModule : public ::testing::Test
{
protected:
    template <class Device = TQVInOutDevice>
    static std::unique_ptr<Device> Make(Dt type, Epanel_Type panelType = Epanel_Type::ptQV736)
    {
        return LooseDevice<Device>(type, panelType, "1.14", QStringLiteral("Module"));
    }

    ModelServices services;
    ShippedCatalogue catalogue;
};

} // namespace

// Each case gives one input of one model. The cases cover contact inputs with switch and
// end-of-line resistors, a conventional input with only an end-of-line resistor, and fixed inputs
// with zero resistors and no connections.
TEST_F(InOutModule, InputsAreWiredAsTheModelDefines)
{
    struct Case {
        Dt type;
        int input;
        const char* name;
        int zones;
        bool programmable;
        std::int32_t inputOhm, switchOhm, eolOhm;
        SInputConnectionSet_Type connections;
        Conn connection;
    };
    // The connection set shared by the contact-wired cases, which start on CNO.
    const SInputConnectionSet_Type contact = {Conn::icctBNO, Conn::icctCNO, Conn::icctCNC};
    // Indexes are zero-based while most names count from 1: PAX input 2 is "PAX Input 3".
    const Case cases[] = {
        {Dt::dtTOF322, 0, "TOF Input", 1, true, -1, 100, 200, contact, Conn::icctCNO},
        {Dt::dtPAX322, 2, "PAX Input 3", 1, true, -1, 150, 330, contact, Conn::icctCNO},
        {Dt::dtZOF322, 1, "ZOF Input 2", 1, true, -1, -1, 4700, {Conn::icctCONVENTIONAL}, Conn::icctCONVENTIONAL},
        {Dt::dtHAX322, 0, "HAX Input 1", 1, true, -1, 680, 3300, contact, Conn::icctCNO},
        {Dt::dtVKH322, 1, "B Input", 1, false, 0, 0, 0, {}, Conn::icctNONE},
        {Dt::dtWUZ322, 2, "Supply command", 0, false, 0, 0, 0, {}, Conn::icctNONE},
        {Dt::dtHOQ322, 1, "Ext.PSU Monitoring", 0, false, 0, 0, 0, {}, Conn::icctNONE},
        {Dt::dtJEV372, 3, "S4 Input", 0, false, 0, 0, 0, {}, Conn::icctNONE},
        {Dt::dtJAX372, 3, "JAX Input 4", 1, true, -1, 680, 3300, contact, Conn::icctCNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumValueName(c.type).toStdString() << " input " << c.input);
        const auto module = Make(c.type);
        const TQVDigitalInputChannel& input = *module->GetDigitalInput(c.input);
        EXPECT_EQ(input.name(), QString::fromLatin1(c.name));
        EXPECT_EQ(input.NumZones(), c.zones);
        EXPECT_EQ(input.isProgrammable(), c.programmable);
        EXPECT_EQ(input.ResistorInput(), c.inputOhm);
        EXPECT_EQ(input.ResistorSwitch(), c.switchOhm);
        EXPECT_EQ(input.ResistorEOl(), c.eolOhm);
        // No case sets an external PSU voltage.
        EXPECT_EQ(input.ExtPsuVoltage(), 0);
        EXPECT_EQ(input.AvailableConnections(), c.connections);
        EXPECT_EQ(input.Connection(), c.connection);
    }
}

// On ptQV733 the model has 3 inputs and 3 activation points; ptQV736 adds a fourth input, and the
// activation points follow the input count.
TEST_F(InOutModule, ActivationUnitHasAFourthInputOnlyOnTheSecondFamily)
{
    const auto first = Make(Dt::dtJAX372, Epanel_Type::ptQV733);
    EXPECT_EQ(first->MAX_INP_CHANNELS(), 3);
    EXPECT_EQ(first->NumActivationPoints(), 3);
    const auto second = Make(Dt::dtJAX372, Epanel_Type::ptQV736);
    EXPECT_EQ(second->MAX_INP_CHANNELS(), 4);
    EXPECT_EQ(second->NumActivationPoints(), 4);
    EXPECT_TRUE(second->ExtPwr());
    EXPECT_EQ(second->numZones(), 0);
}

// The beam module has a zone but no programmable channel; TOF322 serves as a contrast with one.
TEST_F(InOutModule, BeamModuleHasOneZoneAndNoProgrammableChannel)
{
    const auto beam = Make(Dt::dtWUZ322);
    EXPECT_EQ(beam->numZones(), 1);
    EXPECT_FALSE(beam->hasAtleastOneProgrammableChannel());
    EXPECT_TRUE(Make(Dt::dtTOF322)->hasAtleastOneProgrammableChannel());
}

// The dual detector accepts only gas source on both inputs, so a CNO request changes nothing.
// Switching to conventional gives 32 activation points, clears input 1's warning processing and
// changes input 0's connection.
TEST_F(InOutModule, DualDetectorStartsAsGasSourceAndSwitchesItsPoints)
{
    const auto module = Make<TQVIONXB322>(Dt::dtNXB322);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Configuration(), Conn::icctGAS_SRC);
    EXPECT_EQ(module->NumActivationPoints(), 2);
    EXPECT_EQ(module->ResetPeriod_s, 10);
    EXPECT_TRUE(module->ExtPwr());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(module->GetDigitalInput(i)->AvailableConnections(), SInputConnectionSet_Type{Conn::icctGAS_SRC});
        EXPECT_EQ(module->GetDigitalInput(i)->Connection(), Conn::icctGAS_SRC);
    }
    module->SetConfiguration(Conn::icctCNO);
    EXPECT_EQ(module->Configuration(), Conn::icctGAS_SRC);

    TProcessing& processing = *module->GetDigitalInput(1)->Processing();
    processing.UseZoneSettings = false;
    processing.EventDriven().Warning = true;
    processing.RestorableWarning = true;
    module->SetConfiguration(Conn::icctCONVENTIONAL);
    EXPECT_EQ(module->NumActivationPoints(), 32);
    EXPECT_FALSE(processing.EventDriven().Warning);
    EXPECT_FALSE(processing.RestorableWarning);
    EXPECT_EQ(module->GetDigitalInput(0)->Connection(), Conn::icctCONVENTIONAL);
}

TEST_F(InOutModule, DualDetectorKeepsItsInhibitMaskInTheFile)
{
    // 0b10 sets only the second channel's bit.
    const auto saved = Make<TQVIONXB322>(Dt::dtNXB322);
    saved->InhibitChannelsMask = 0b10;
    pugi::xml_document document;
    saved->ToXmlNode(document.append_child("device"));

    // A freshly built device proves that the mask comes from the file and not from defaults.
    const auto reopened = Make<TQVIONXB322>(Dt::dtNXB322);
    reopened->FromXmlNode(document.child("device"));
    EXPECT_EQ(reopened->InhibitChannelsMask, 0b10);

    // A file written before the mask was kept leaves it as it is; "conf" absent changes nothing.
    ReadDeviceXml(*reopened, R"(<device><availConnections><conn type="2"/></availConnections></device>)");
    EXPECT_EQ(reopened->InhibitChannelsMask, 0b10);
    EXPECT_EQ(reopened->Configuration(), Conn::icctGAS_SRC);
    EXPECT_TRUE(reopened->AvailableConfigurations().contains(Conn::icctCNO)) << "the file widens the configurations";
}

// The door module starts in door monitoring with a 30 s supervision time that raises a fault;
// input 0 is off the zone and input 1 is on it.
TEST_F(InOutModule, DoorModuleStartsMonitoringWithItsSecondInputOnTheZone)
{
    const auto door = Make<TQVIOVKH322>(Dt::dtVKH322);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->InputFunctionMode(), EInputFunctionMode_Type::ifmDOOR_MONITORING);
    EXPECT_FALSE(door->GetDigitalInput(0)->Processing()->UseZoneSettings);
    EXPECT_TRUE(door->GetDigitalInput(1)->Processing()->UseZoneSettings);
    EXPECT_EQ(door->DoorSupervisionTime_s, 30);
    EXPECT_EQ(door->EventDoorSupervision, etFAULT);

    door->SetInputFunctionMode(EInputFunctionMode_Type::ifmNORMAL);
    EXPECT_TRUE(door->GetDigitalInput(1)->Processing()->UseZoneSettings) << "the normal mode changes no input";
    door->GetDigitalInput(1)->Processing()->EventDriven().Prealarm = true;
    // Door activation takes input 1 off the zone and clears the prealarm set just before.
    door->SetInputFunctionMode(EInputFunctionMode_Type::ifmDOOR_ACTIVATION);
    EXPECT_FALSE(door->GetDigitalInput(1)->Processing()->UseZoneSettings);
    EXPECT_FALSE(door->GetDigitalInput(1)->Processing()->EventDriven().Prealarm);
    // NONE is ignored, so the previous mode stays.
    door->SetInputFunctionMode(EInputFunctionMode_Type::ifmNONE);
    EXPECT_EQ(door->InputFunctionMode(), EInputFunctionMode_Type::ifmDOOR_ACTIVATION);
}

// Turning the DORI interface on sets switch resistors to 2200 and 0, the key-safe connection,
// off-zone processing and warnings. Turning it off restores 100, CNO, zone processing and no
// warnings on both inputs.
TEST_F(InOutModule, KeySafeReshapesItsInputsBothWays)
{
    const auto keySafe = Make<TQVIOROF322>(Dt::dtROF322);
    ASSERT_NE(keySafe, nullptr);
    keySafe->SetDoriIf(true);
    EXPECT_TRUE(keySafe->DoriIf());
    const std::int32_t switches[] = {2200, 0};
    for (int i = 0; i < 2; ++i) {
        const TQVDigitalInputChannel& input = *keySafe->GetDigitalInput(i);
        EXPECT_EQ(input.ResistorSwitch(), switches[i]);
        EXPECT_EQ(input.AvailableConnections(), SInputConnectionSet_Type{Conn::icctKEYSAFE});
        EXPECT_EQ(input.Connection(), Conn::icctKEYSAFE);
        EXPECT_FALSE(input.Processing()->UseZoneSettings);
        EXPECT_TRUE(input.Processing()->EventDriven().Warning);
    }
    keySafe->SetDoriIf(false);
    EXPECT_FALSE(keySafe->DoriIf());
    for (int i = 0; i < 2; ++i) {
        const TQVDigitalInputChannel& input = *keySafe->GetDigitalInput(i);
        EXPECT_EQ(input.ResistorSwitch(), 100);
        EXPECT_EQ(input.Connection(), Conn::icctCNO);
        EXPECT_TRUE(input.Processing()->UseZoneSettings);
        EXPECT_FALSE(input.Processing()->EventDriven().Warning);
    }
}

// Reading the flag from a file stores it without reshaping, so input 0 keeps its 100 switch
// resistor.
TEST_F(InOutModule, DoriFlagFromTheFileIsStoredWithoutReshaping)
{
    const auto keySafe = Make<TQVIOROF322>(Dt::dtROF322);
    ReadDeviceXml(*keySafe, R"(<device setAsDoriIf="true"/>)");
    EXPECT_TRUE(keySafe->DoriIf());
    EXPECT_EQ(keySafe->GetDigitalInput(0)->ResistorSwitch(), 100);
}

// The zone counts follow the two-zone rule of the module-output factory; YOF322 keeps 4 on ptQV733
// because its model does not ask for two zones.
TEST_F(InOutModule, ModuleOutputsHaveTwoZonesOnTheFirstFamily)
{
    struct Case {
        Dt type;
        Epanel_Type panelType;
        QStringList names;
        int zones;
    };
    const Case cases[] = {
        {Dt::dtPAX322, Epanel_Type::ptQV736, {"PAX Output 1", "PAX Output 2", "PAX Output 3", "PAX Output 4"}, 4},
        {Dt::dtPAX322, Epanel_Type::ptQV733, {"PAX Output 1", "PAX Output 2", "PAX Output 3", "PAX Output 4"}, 2},
        {Dt::dtJUK372, Epanel_Type::ptQV733, {"JUK Output 1", "JUK Output 2", "JUK Output 3", "JUK Output 4"}, 2},
        {Dt::dtHAX322, Epanel_Type::ptQV736, {"HAX Output 1"}, 4},
        {Dt::dtYOF322, Epanel_Type::ptQV733, {"YOF Output"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumValueName(c.type).toStdString());
        const auto module = Make(c.type, c.panelType);
        // Guards indexing into the names list.
        ASSERT_EQ(module->MAX_OUT_CHANNELS(), c.names.size());
        for (int i = 0; i < module->MAX_OUT_CHANNELS(); ++i) {
            const TQVOutChannel& output = *module->GetOutputChannel(i);
            EXPECT_EQ(output.name(), c.names[i]);
            EXPECT_EQ(output.Idx(), i);
            EXPECT_EQ(output.NumZones(), c.zones);
            EXPECT_EQ(output.NumTriggerPoints(), 3);
            EXPECT_TRUE(output.IsProgrammable());
            EXPECT_TRUE(output.HasNetwork());
        }
    }
    // The two models' outputs report different output types.
    EXPECT_EQ(Make(Dt::dtYOF322)->GetOutputChannel(0)->OutputType(), EOutput_Type::otOUTPUT_MODULE);
    EXPECT_EQ(Make(Dt::dtHAX322)->GetOutputChannel(0)->OutputType(), EOutput_Type::otMULTI_IO_MODULE);
}

// JEV372's inputs are not programmable (see the wiring cases), but its outputs make the device
// count.
TEST_F(InOutModule, ProgrammableOutputsCountWhenTheInputsDoNot)
{
    EXPECT_TRUE(Make(Dt::dtJEV372)->hasAtleastOneProgrammableChannel());
}

// Turning DORI on strips the first output's silenceable flag, zone walk test, point alarm, network
// fault and linked delay. It re-enables outputs 1 to 3, including the disabled output 2, and makes
// them non-programmable. Input 0 goes off the zone and input 2 raises warnings.
TEST_F(InOutModule, ActivationUnitHandsItsOutputsToTheDoriProtocol)
{
    for (const Dt type : {Dt::dtPAX322, Dt::dtJAX372}) {
        SCOPED_TRACE(EnumValueName(type).toStdString());
        const auto unit = Make(type);
        ASSERT_TRUE(unit->isDoriIf());
        TQVOutChannel& first = *unit->GetOutputChannel(0);
        first.OptionsZone().WalkTest = true;
        first.OptionsPoint().Alarm = true;
        first.OptionsPoint().WalkTest = true;
        first.OptionsNetwork()->Fault = true;
        first.OptionsNetwork()->Alarm = true;
        first.LinkedDelay = 20;
        unit->GetOutputChannel(2)->SetEnabled(false);
        unit->SetDoriIf(true);
        EXPECT_TRUE(unit->DoriIf());
        EXPECT_FALSE(first.Silenceable);
        EXPECT_FALSE(first.OptionsZone().WalkTest);
        EXPECT_FALSE(first.OptionsPoint().Alarm);
        EXPECT_TRUE(first.OptionsPoint().WalkTest) << "the point's walk test stays";
        EXPECT_FALSE(first.OptionsNetwork()->Fault);
        EXPECT_TRUE(first.OptionsNetwork()->Alarm) << "only the network's fault goes";
        EXPECT_EQ(first.LinkedDelay, 0);
        for (int i = 1; i < 4; ++i) {
            EXPECT_TRUE(unit->GetOutputChannel(i)->enabled());
            EXPECT_FALSE(unit->GetOutputChannel(i)->IsProgrammable());
        }
        EXPECT_FALSE(unit->GetDigitalInput(0)->Processing()->UseZoneSettings);
        EXPECT_TRUE(unit->GetDigitalInput(2)->Processing()->EventDriven().Warning);

        // Turning DORI off makes outputs 1 to 3 programmable again and puts the inputs back on the
        // zone, but leaves the first output's stripped settings.
        unit->SetDoriIf(false);
        for (int i = 1; i < 4; ++i) {
            EXPECT_TRUE(unit->GetOutputChannel(i)->enabled());
            EXPECT_TRUE(unit->GetOutputChannel(i)->IsProgrammable());
        }
        EXPECT_TRUE(unit->GetDigitalInput(0)->Processing()->UseZoneSettings);
        EXPECT_FALSE(unit->GetDigitalInput(0)->Processing()->EventDriven().Warning);
        EXPECT_FALSE(first.Silenceable) << "the first output is not restored";
    }
}

// HOQ322 starts with panel alarm on its output and no sounder flag. SetUsePanelSettings on the
// device shows on the output's own flag, and the alarm-verification count stays 0.
TEST_F(InOutModule, SounderNacModuleKeepsThePanelSettingsFlagOnItsOutput)
{
    const auto module = Make(Dt::dtHOQ322);
    TQVOutChannel& output = *module->GetOutputChannel(0);
    EXPECT_TRUE(output.OptionsPanel().Alarm);
    EXPECT_FALSE(output.IsSounderOut);
    module->SetUsePanelSettings(true);
    EXPECT_TRUE(output.UsePanelSettings);
    EXPECT_TRUE(module->UsePanelSettings());
    EXPECT_EQ(module->NumVerificheAllarme(), 0);
}
