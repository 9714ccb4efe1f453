// Which parts of the output-channel editor a channel shows, by output kind, terminal, device
// model, panel variant and main firmware.
#include "pages/loop_zone/output_channel/output_channel_rules.h"
#include "pages/loop_zone/output_channel/tests/output_channel_fixture.h"
#include "panel_model/channels/qv_device_base_out.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/channels/qv_remote_led_out.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel_out.h"

#include "app/widgets/tspin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <gtest/gtest.h>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
using enum Epanel_Variant;
using enum ELoopDevice_Type;

using ChannelOf = std::function<TQVOutChannel*(const OutputChannelBench&)>;

// Each ChannelOf defers making its channel until the case's own bench exists, since every case
// builds a new bench.
ChannelOf PanelOut(int slot)
{
    return [slot](const OutputChannelBench& bench) { return &bench.PanelOutput(slot); };
}
ChannelOf DeviceOut(ELoopDevice_Type type, int output = 0)
{
    // Adds the device at address 5 on loop 1 and returns its output channel at index output;
    // AddDevice throws if the loop rejects the model.
    return [type, output](const OutputChannelBench& bench) { return bench.AddDevice(5, type).GetOutputChannel(output); };
}
ChannelOf BaseOut(ELoopDevice_Type type)
{
    // The explicit return type makes the lambda yield TQVOutChannel*, so it fits ChannelOf.
    return [type](const OutputChannelBench& bench) -> TQVOutChannel* { return bench.AddDevice(5, type).BaseOutput(); };
}
ChannelOf LedOut(ELoopDevice_Type type)
{
    return [type](const OutputChannelBench& bench) -> TQVOutChannel* { return bench.AddDevice(5, type).RemoteLedOutput(); };
}

// shown lists names that must be absent from the hidden list, and hidden lists names that must be
// present; names in neither list are not checked.
struct SVisibilityCase {
    const char* what;
    Epanel_Variant variant;
    const char* firmware;
    ChannelOf channel;
    QStringList shown;
    QStringList hidden;
};
} // namespace

// Each case builds its own bench with the given variant and firmware, makes its channel and checks
// only the names it lists.
TEST(OutputChannelRules, WhatEachChannelShows)
{
    // Panel outputs: slot 1 the NAC on terminal 2, slot 2 the OC on terminal 1, slot 3 the OC on terminal 2.
    const SVisibilityCase cases[] = {
        {"NAC 2, E 1.14", pvQV736E, "1.14.2.0", PanelOut(1),
         {u"gbGeneral"_s, u"chkSetAsNacFire"_s, u"chkUsePanelSettings"_s, u"chkClassChange"_s, u"gbPulseOn"_s,
          u"chkMonostable"_s, u"chkActiveOnDisablement"_s, u"chkSilenceable"_s, u"chkEnabled"_s},
         {u"chkBackupPstn"_s, u"gbNotes"_s}},
        {"OC 1, E 1.14", pvQV736E, "1.14.2.0", PanelOut(2), {u"chkBackupPstn"_s, u"chkActiveOnDisablement"_s},
         {u"chkSetAsNacFire"_s, u"chkUsePanelSettings"_s, u"chkClassChange"_s, u"gbPulseOn"_s}},
        {"OC 2, E 1.14", pvQV736E, "1.14.2.0", PanelOut(3), {}, {u"chkBackupPstn"_s}},
        {"NAC 2, NE 1.14", pvQV736NE, "1.14.2.0", PanelOut(1), {u"chkSetAsNacFire"_s},
         {u"chkMonostable"_s, u"chkClassChange"_s, u"chkUsePanelSettings"_s, u"gbPulseOn"_s}},
        {"NAC 2, G 1.12.0.0", pvQV736G, "1.12.0.0", PanelOut(1), {u"chkMonostable"_s, u"gbPulseOn"_s}, {}},
        {"NAC 2, E 1.11", pvQV736E, "1.11.0.0", PanelOut(1), {u"chkActiveOnDisablement"_s},
         {u"chkMonostable"_s, u"gbPulseOn"_s, u"chkClassChange"_s, u"chkUsePanelSettings"_s}},
        {"OC 2, E 1.09", pvQV736E, "1.9.0.0", PanelOut(3), {}, {u"chkActiveOnDisablement"_s}},
        {"NAC 2, E 1.09", pvQV736E, "1.9.0.0", PanelOut(1), {u"chkActiveOnDisablement"_s}, {}},
        {"KEW322 sounder output", pvQV736E, "1.14.2.0", DeviceOut(dtKEW322), {u"gbPulseOn"_s, u"chkClassChange"_s},
         {u"gbGeneral"_s, u"chkActiveOnDisablement"_s, u"chkSetAsNacFire"_s, u"chkUsePanelSettings"_s}},
        {"KEW322 sounder output, NE", pvQV736NE, "1.14.2.0", DeviceOut(dtKEW322), {}, {u"gbPulseOn"_s, u"chkClassChange"_s}},
        {"YOF322 relay output", pvQV736E, "1.14.2.0", DeviceOut(dtYOF322), {u"chkEnabled"_s},
         {u"gbPulseOn"_s, u"chkClassChange"_s, u"chkSetAsNacFire"_s}},
        {"HOQ322 output", pvQV736E, "1.14.2.0", DeviceOut(dtHOQ322), {u"gbPulseOn"_s, u"chkClassChange"_s},
         {u"chkEnabled"_s, u"chkActiveOnDisablement"_s}},
        {"VRNO3nn beacon output", pvQV736E, "1.14.2.0", DeviceOut(dtVRNO3nn, 1), {}, {u"chkEnabled"_s, u"chkActiveOnDisablement"_s}},
        {"QV116UOG output", pvQV736E, "1.14.2.0", DeviceOut(dtQV116UOG), {}, {u"chkEnabled"_s}},
        {"QV112UOn output", pvQV736E, "1.14.2.0", DeviceOut(dtQV112UOn), {u"chkEnabled"_s}, {}},
        {"JEV372 output 4", pvQV736E, "1.14.2.0", DeviceOut(dtJEV372, 3), {u"chkActiveOnDisablement"_s, u"chkEnabled"_s}, {}},
        {"326KM base, E 1.14", pvQV736E, "1.14.2.0", BaseOut(dt326KM), {u"gbGeneral"_s, u"chkSetAsNacFire"_s},
         {u"chkActiveOnDisablement"_s, u"gbNotes"_s, u"chkUsePanelSettings"_s}},
        {"326KM base, E 1.11", pvQV736E, "1.11.0.0", BaseOut(dt326KM), {}, {u"gbGeneral"_s, u"chkSetAsNacFire"_s}},
        {"326KM base, NE 1.14", pvQV736NE, "1.14.2.0", BaseOut(dt326KM), {}, {u"gbGeneral"_s, u"chkSetAsNacFire"_s}},
        {"326KM remote LED", pvQV736E, "1.14.2.0", LedOut(dt326KM), {u"gbNotes"_s},
         {u"gbGeneral"_s, u"chkSilenceable"_s, u"chkMonostable"_s, u"chkActiveOnDisablement"_s, u"chkSetAsNacFire"_s}},
    };
    for (const SVisibilityCase& c : cases) {
        // The Latin-1 firmware text becomes the main controller's version.
        const OutputChannelBench bench(c.variant, QString::fromLatin1(c.firmware));
        TQVOutChannel* channel = c.channel(bench);
        // ASSERT stops the test at a missing channel before it is dereferenced.
        ASSERT_NE(channel, nullptr) << c.what;
        const QStringList hidden = OutputControlsHidden(*channel, bench.Panel());
        for (const QString& name : c.shown)
            EXPECT_FALSE(hidden.contains(name)) << c.what << ": " << name.toStdString();
        for (const QString& name : c.hidden)
            EXPECT_TRUE(hidden.contains(name)) << c.what << ": " << name.toStdString();
    }
}

// The NAC hides chkBackupPstn and the OC hides chkSetAsNacFire, so the union over both hides both.
// No rule names gbZones, so it stays shown.
TEST(OutputChannelRules, SeveralChannelsShowOnlyWhatEveryOneShows)
{
    const OutputChannelBench bench(Epanel_Variant::pvQV736E);
    const QStringList hidden = OutputControlsHidden({&bench.PanelOutput(1), &bench.PanelOutput(2)}, bench.Panel());
    EXPECT_TRUE(hidden.contains(u"chkBackupPstn"_s));    // the NAC has none
    EXPECT_TRUE(hidden.contains(u"chkSetAsNacFire"_s));  // the OC has none
    EXPECT_FALSE(hidden.contains(u"gbZones"_s));
}

// A 326KM remote LED in a real editor: the widgets must follow the rules, with general and
// silenceable hidden and notes shown.
TEST(OutputChannelRules, TheEditorHidesWhatTheRulesHide)
{
    const OutputChannelBench bench(Epanel_Variant::pvQV736E);
    TQVLoopDevice& device = bench.AddDevice(5, dt326KM);
    const auto editor = bench.Editor({device.RemoteLedOutput()});
    EXPECT_TRUE(editor->gbGeneral->isHidden());
    EXPECT_FALSE(editor->gbNotes->isHidden());
    EXPECT_TRUE(editor->chkSilenceable->isHidden());
    // The loop and channel of a trigger point have no control.
    EXPECT_TRUE(editor->seTpPloop[0]->isHidden());
    EXPECT_TRUE(editor->cmbTpChannel[2]->isHidden());
    EXPECT_EQ(editor->MatrixCell(2, 0), nullptr);  // Network Alarm does not exist
}
