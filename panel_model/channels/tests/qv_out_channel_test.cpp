/*
 * Tests the output channel kinds: what each reports when new, what SetAtDefault restores, the
 * country and terminal rule for silenceable panel outputs, how GetPanel climbs the owner chain,
 * and the XML round trip. The helpers write and read a channel as an "output" element. Populate
 * moves every setting away from its fresh value, so a later check shows whether a reset or a read
 * really changed it. Comparing the written bytes of two channels is how the XML tests check that
 * every setting matched.
 */
#include "common/generic_model/logic_loop.h"
#include "common/generic_model/loop_device.h"
#include "common/generic_model/loop_device_base.h"
#include "common/generic_model/tavrin_panel.h"
#include "panel_model/channels/qv_device_base_out.h"
#include "panel_model/channels/qv_multi_output_module_out.h"
#include "panel_model/channels/qv_remote_led_out.h"
#include "panel_model/channels/qv_single_output_module_out.h"
#include "panel_model/panel/qv_panel_out.h"
#include "test_support/panel_model/model_services_fixture.h"
#include "test_support/common/xml_bytes_fixture.h"

#include <gtest/gtest.h>

namespace {

// The channel's settings as the bytes of one "output" element; equal bytes mean equal written
// settings.
QByteArray Written(const TQVOutChannel& channel)
{
    return XmlBytesOf(channel, "output");
}

// Reads the bytes over an existing channel, so any attribute the bytes lack keeps the value the
// channel already had.
void ReadInto(TQVOutChannel& channel, const QByteArray& xml)
{
    ReadXmlBytes(channel, xml, "output");
}

// Every setting changed from what a new channel has.
void Populate(TQVOutChannel& channel)
{
    channel.SetEnabled(false);
    channel.zones().SetZone(0, 12);
    // The third field, 2, is expected to survive SetAtDefault, which resets the first two fields
    // to {0, 0}.
    channel.SetTriggerDevice(1, SDeviceRef{1, 44, 2});
    channel.Silenceable = false;
    channel.LinkedDelay = 90;
    channel.SetAsNacFire = channel.ActiveOnDisablement = channel.Monostable = channel.TimedWarning = true;
    channel.UsePanelSettings = channel.PulseOnPrealarm = channel.PulseOnWarning = channel.PulseOnDetectorAlarm = true;
    channel.OptionsZone().DoubleKnock = true;
    channel.OptionsPoint().Prealarm = true;
    channel.OptionsPanel().Fault = true;
    // A channel built without network options has no network mask (OptionsNetwork() is nullptr),
    // so it is touched only when present.
    if (channel.HasNetwork())
        channel.OptionsNetwork()->WalkTest = true;
}

} // namespace

TEST(QVOutChannel, NewChannelsOfEachKind)
{
    const TQVSingleOutputModuleOut single(QStringLiteral("Out"), nullptr, 0, 2, 3, true, true);
    const TQVMultiOutputModuleOut multi(QStringLiteral("Out"), nullptr, 3, 4, 3, false, true);
    const TQVDeviceBaseOut base(QStringLiteral("Base Output"), nullptr, 4, 3, true, true);
    const TQVRemoteLedOut led(QStringLiteral("RemoteLedOutput"), nullptr, 4, 3, true, true);
    const TQVPanelOut panel(QStringLiteral("out"), nullptr, 5, 4, 3, EpanelOutput_Type::potNAC, 2, true, false,
                            QStringLiteral("SC2"));
    EXPECT_EQ(single.OutputType(), EOutput_Type::otOUTPUT_MODULE);
    EXPECT_EQ(multi.OutputType(), EOutput_Type::otMULTI_IO_MODULE);
    // The multi-output module keeps the index passed to it, 3.
    EXPECT_EQ(multi.Idx(), 3);
    EXPECT_EQ(base.OutputType(), EOutput_Type::otBASE);
    // The base and remote LED outputs take no index argument and report -1.
    EXPECT_EQ(base.Idx(), -1);
    EXPECT_EQ(led.OutputType(), EOutput_Type::otREMOTE_LED);
    EXPECT_EQ(led.Idx(), -1);
    EXPECT_EQ(panel.OutputType(), EOutput_Type::otPANEL);
    EXPECT_EQ(panel.TerminalLabel, u"SC2");
    EXPECT_FALSE(panel.IsProgrammable());
    EXPECT_TRUE(panel.enabled());
    EXPECT_TRUE(panel.Silenceable);
    EXPECT_FALSE(panel.SetAsNacFire);
    EXPECT_TRUE(panel.RtStatus().HistoryLogActive());
    // The first bool argument decides the network mask: true for the single module, false for the
    // multi module here.
    EXPECT_TRUE(single.HasNetwork());
    EXPECT_FALSE(multi.HasNetwork());
}

TEST(QVOutChannel, DefaultsOfEachKind)
{
    // The services object stays alive for the whole test, so SetAtDefault runs with it in place.
    ModelServices services;
    TQVSingleOutputModuleOut single(QStringLiteral("Out"), nullptr, 0, 2, 3, true, true);
    TQVMultiOutputModuleOut multi(QStringLiteral("Out"), nullptr, 1, 2, 3, true, true);
    TQVDeviceBaseOut base(QStringLiteral("Base Output"), nullptr, 4, 3, true, true);
    TQVRemoteLedOut led(QStringLiteral("RemoteLedOutput"), nullptr, 4, 3, true, true);
    TQVPanelOut panel(QStringLiteral("out"), nullptr, 1, 4, 3, EpanelOutput_Type::potOC, 1, true, true, QString());
    // What SetAtDefault is expected to give for each kind: whether it is silenceable and whether
    // the panel alarm option is set.
    struct Case {
        TQVOutChannel* channel;
        bool silenceable;
        bool panelAlarm;
    };
    // The base output is the only kind here that defaults to panel Alarm on, and the remote LED is
    // the only one that defaults to not silenceable.
    const Case cases[] = {{&single, true, false}, {&multi, true, false}, {&base, true, true}, {&led, false, false},
                          {&panel, true, false}};
    for (const Case& c : cases) {
        TQVOutChannel& channel = *c.channel;
        // Each failure is labelled with the name of the output type being checked.
        SCOPED_TRACE(EnumValueName(channel.OutputType()).toStdString());
        Populate(channel);
        // Defaulting after Populate means that each check below proves a value was reset, not
        // merely left as new.
        channel.SetAtDefault();
        EXPECT_TRUE(channel.enabled());
        EXPECT_EQ(channel.zones().Zone(0), 0);
        EXPECT_EQ(channel.TriggerDevice(1), (SDeviceRef{0, 0, 2})); // the channel number stays
        EXPECT_EQ(channel.Silenceable, c.silenceable);
        EXPECT_FALSE(channel.OptionsZone().DoubleKnock);
        EXPECT_FALSE(channel.OptionsPoint().Prealarm);
        EXPECT_FALSE(channel.OptionsPanel().Fault);
        EXPECT_EQ(channel.OptionsPanel().Alarm, c.panelAlarm);
        // Every channel here was built with the network flag set, so the mask exists and can be
        // read.
        EXPECT_FALSE(channel.OptionsNetwork()->WalkTest);
    }
    // These fields belong to the panel output only, so they are checked outside the loop.
    EXPECT_FALSE(panel.ActiveOnDisablement);
    EXPECT_FALSE(panel.SetAsNacFire);
}

// Only country 528 with a NAC output on terminal 2 defaults to not silenceable; an OC output on
// terminal 2, terminal 1, country 380 and country 0 all stay silenceable.
TEST(QVOutChannel, DutchSounderCircuitOnTerminalTwoIsNotSilenceable)
{
    ModelServices services;
    struct Case {
        std::int32_t country;
        EpanelOutput_Type kind;
        quint8 terminal;
        bool silenceable;
    };
    const Case cases[] = {
        {528, EpanelOutput_Type::potNAC, 2, false}, {528, EpanelOutput_Type::potNAC, 1, true},
        {528, EpanelOutput_Type::potOC, 2, true},   {380, EpanelOutput_Type::potNAC, 2, true},
        {0, EpanelOutput_Type::potNAC, 1, true},
    };
    for (const Case& c : cases) {
        // The country is set before the output is built, so SetAtDefault sees it.
        services.SetCountry(c.country);
        TQVPanelOut output(QStringLiteral("out"), nullptr, 1, 4, 3, c.kind, c.terminal, true, true, QString());
        // Starting from the opposite value proves that SetAtDefault writes the flag and does not
        // just leave it.
        output.Silenceable = !c.silenceable;
        output.SetAtDefault();
        // The terminal is cast to int so that the quint8 prints as a number and not as a
        // character.
        EXPECT_EQ(output.Silenceable, c.silenceable) << c.country << ' ' << int(c.terminal);
    }
}

// GetPanel climbs owners until it reaches the panel: directly for a panel output, through device
// and loop for module and LED outputs, and through base, device and loop for a base output.
TEST(QVOutChannel, PanelThroughTheOwnersOfEachKind)
{
    TTavrinPanel panel(QStringLiteral("panel"), nullptr, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    TLogicLoop loop(QStringLiteral("Loop 1"), &panel, 0, 1, 10);
    TLoopDevice device(QStringLiteral("device"), &loop, 0, 0, 0, 0, 0, 0, 0);
    TLoopDeviceBase base(QStringLiteral("base"), &device, -1, 0);
    EXPECT_EQ(TQVPanelOut(QStringLiteral("o"), &panel, 0, 4, 3, EpanelOutput_Type::potNAC, 0, true, false, QString())
                  .GetPanel(),
              &panel);
    EXPECT_EQ(TQVSingleOutputModuleOut(QStringLiteral("o"), &device, 0, 2, 3, true, true).GetPanel(), &panel);
    EXPECT_EQ(TQVMultiOutputModuleOut(QStringLiteral("o"), &device, 1, 2, 3, true, true).GetPanel(), &panel);
    EXPECT_EQ(TQVRemoteLedOut(QStringLiteral("o"), &device, 4, 3, true, true).GetPanel(), &panel);
    EXPECT_EQ(TQVDeviceBaseOut(QStringLiteral("o"), &base, 4, 3, true, true).GetPanel(), &panel);
    // With no owner, or with a loop as the direct owner of a remote LED output, no panel is found.
    EXPECT_EQ(TQVRemoteLedOut(QStringLiteral("o"), nullptr, 4, 3, true, true).GetPanel(), nullptr);
    EXPECT_EQ(TQVRemoteLedOut(QStringLiteral("o"), &loop, 4, 3, true, true).GetPanel(), nullptr);
}

TEST(QVOutChannel, RoundTripThroughXml)
{
    TQVPanelOut written(QStringLiteral("out"), nullptr, 2, 4, 3, EpanelOutput_Type::potDRY_RELAY, 1, true, true,
                        QStringLiteral("FIRE"));
    Populate(written);
    written.BackupPSTNLine = true;
    const QByteArray xml = Written(written);
    // Checking one substring also pins the order of these three attributes.
    EXPECT_TRUE(xml.contains(R"(panelOutType="4" pin="1" backupPSTNLine="true")")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<optsNetwork")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("FIRE")); // the terminal label is the family's, not the file's

    // The target starts with a different type, pin and label, so a match can only come from the
    // file.
    TQVPanelOut read(QString(), nullptr, 0, 4, 3, EpanelOutput_Type::potNONE, 0, true, true, QString());
    ReadInto(read, xml);
    // Compared as std::string so that a failure prints both documents.
    EXPECT_EQ(Written(read).toStdString(), xml.toStdString());
    EXPECT_EQ(read.PanelOutputType, EpanelOutput_Type::potDRY_RELAY);
    EXPECT_TRUE(read.OptionsNetwork()->WalkTest);
}

// A channel without a network mask skips "optsNetwork" when reading, creates no mask, and writes
// none.
TEST(QVOutChannel, ChannelWithoutNetworkWritesAndReadsNoNetworkMask)
{
    TQVSingleOutputModuleOut withNetwork(QStringLiteral("Out"), nullptr, 0, 2, 3, true, true);
    Populate(withNetwork);
    TQVSingleOutputModuleOut withoutNetwork(QStringLiteral("Out"), nullptr, 0, 2, 3, false, true);
    EXPECT_EQ(withoutNetwork.OptionsNetwork(), nullptr);
    ReadInto(withoutNetwork, Written(withNetwork));
    EXPECT_EQ(withoutNetwork.OptionsNetwork(), nullptr);
    EXPECT_FALSE(Written(withoutNetwork).contains("optsNetwork"));
    // Monostable came from the file, so the rest of the element was still read.
    EXPECT_TRUE(withoutNetwork.Monostable);
}

// An element with no attributes changes nothing: the bytes written before and after the read are
// equal.
TEST(QVOutChannel, AbsentAttributesLeaveTheSettings)
{
    TQVRemoteLedOut channel(QStringLiteral("RemoteLedOutput"), nullptr, 4, 3, true, true);
    Populate(channel);
    const QByteArray before = Written(channel);
    ReadInto(channel, "<output/>");
    EXPECT_EQ(Written(channel).toStdString(), before.toStdString());
}
