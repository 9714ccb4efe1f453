// The output-channel editor with real widgets: the click rules of the NAC-fire, disablement
// and backup boxes and of the matrix, the rules loading runs, the multi-object rule, and
// trigger points that only an edit writes.
#include "app/widgets/tspin_edit.h"
#include "common/generic_model/device_ref.h"
#include "pages/loop_zone/output_channel/frame_canale_uscita_manager_qv736.h"
#include "pages/loop_zone/output_channel/tests/output_channel_fixture.h"
#include "app/pictures/gui_shared.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// kPanel, kZone and kPoint are first indexes of MatrixCell and kAlarm, kFault second indexes;
// index 2 yields no cell in the rules test.
constexpr int kPanel = 0, kZone = 1, kPoint = 3;
constexpr int kAlarm = 0, kFault = 3;

// Each test gets a fresh bench with the default variant pvQV736E and the installation's own
// firmware.
class OutputChannelEditor : public ::testing::Test
{
protected:
    OutputChannelBench bench;
    TQVPanelOut& nac2 = bench.PanelOutput(1);  // the NAC on terminal 2
    TQVPanelOut& oc1 = bench.PanelOutput(2);   // the OC on terminal 1
};
} // namespace

// Zone, trigger and zone-alarm data are set first, so the click visibly clears them. The form must
// then show the panel-alarm cell ticked and the enabled box, zones, triggers and matrix disabled,
// and FormToData must carry the cleared values into the model.
TEST_F(OutputChannelEditor, TickingNacFireClearsZonesTriggersAndMatrixAndLocksThem)
{
    nac2.zones().SetZone(0, 3);
    // After the click the model must read {0, 0, kPanelOutputChannel}, so loop and address are
    // zeroed while the channel field stays kPanelOutputChannel.
    nac2.SetTriggerDevice(0, {1, 5, SDeviceRef::kPanelOutputChannel});
    nac2.OptionsZone().Alarm = true;
    const auto editor = bench.Editor({&nac2});
    editor->chkSetAsNacFire->click();

    EXPECT_EQ(editor->cmbZone[0]->currentIndex(), 0);
    EXPECT_EQ(editor->seTpAddr[0]->Value(), 0);
    EXPECT_TRUE(editor->MatrixCell(kPanel, kAlarm)->isChecked());
    EXPECT_FALSE(editor->MatrixCell(kZone, kAlarm)->isChecked());
    EXPECT_FALSE(editor->chkEnabled->isEnabled());
    EXPECT_FALSE(editor->gbZones->isEnabled());
    EXPECT_FALSE(editor->gbTriggerPoints->isEnabled());
    EXPECT_FALSE(editor->GridPanel1->isEnabled());
    editor->FormToData();
    EXPECT_TRUE(nac2.SetAsNacFire);
    EXPECT_EQ(nac2.zones().Zone(0), 0);
    EXPECT_EQ(nac2.TriggerDevice(0), (SDeviceRef{0, 0, SDeviceRef::kPanelOutputChannel}));
    EXPECT_TRUE(nac2.OptionsPanel().Alarm);
    EXPECT_FALSE(nac2.OptionsZone().Alarm);
}

// Silenceable is preset to the opposite of each expected result, so every check proves that the
// click changed it. With country 0, NAC fire ticks silenceable and with 528 it does not; active on
// disablement unticks it for both countries.
TEST_F(OutputChannelEditor, TheSilenceableBoxAfterAClickFollowsTheCountry)
{
    struct SCase {
        int country;
        // Pointer to member, so one loop can click either box on each new editor.
        QCheckBox* TFrameCanaleUscita::* box;
        bool silenceable;
    };
    const SCase cases[] = {
        {0, &TFrameCanaleUscita::chkSetAsNacFire, true},
        {528, &TFrameCanaleUscita::chkSetAsNacFire, false},
        {0, &TFrameCanaleUscita::chkActiveOnDisablement, false},
        {528, &TFrameCanaleUscita::chkActiveOnDisablement, false},
    };
    for (const SCase& c : cases) {
        bench.services.Config().Iso3166CountryCode = c.country;
        nac2.Silenceable = !c.silenceable;
        // A new editor per case, so one case's click cannot carry into the next.
        const auto editor = bench.Editor({&nac2});
        ((*editor).*c.box)->click();
        EXPECT_EQ(editor->chkSilenceable->isChecked(), c.silenceable) << c.country;
    }
}

// Panel alarm alone enables the linked-delay box. Adding the point-fault cell disables it and
// resets the index set to 1 back to 0.
TEST_F(OutputChannelEditor, TheLinkedDelayIsOnlyForPanelAlarmAlone)
{
    const auto editor = bench.Editor({&oc1});
    editor->MatrixCell(kPanel, kAlarm)->click();
    EXPECT_TRUE(editor->cmbLinkedDelay->isEnabled());
    editor->cmbLinkedDelay->setCurrentIndex(1);
    editor->MatrixCell(kPoint, kFault)->click();
    EXPECT_FALSE(editor->cmbLinkedDelay->isEnabled());
    EXPECT_EQ(editor->cmbLinkedDelay->currentIndex(), 0);
}

// On the OC at terminal 1, ticking the backup line unticks silenceable and disables the zones and
// the disablement box; FormToData stores BackupPSTNLine true and Silenceable false.
TEST_F(OutputChannelEditor, BackupLineLocksActivationAndUnticksDisablement)
{
    const auto editor = bench.Editor({&oc1});
    editor->chkBackupPstn->click();
    EXPECT_FALSE(editor->chkSilenceable->isChecked());
    EXPECT_FALSE(editor->gbZones->isEnabled());
    EXPECT_FALSE(editor->chkActiveOnDisablement->isEnabled());
    editor->FormToData();
    EXPECT_TRUE(oc1.BackupPSTNLine);
    EXPECT_FALSE(oc1.Silenceable);
}

// Loading applies the same consequences as clicking. A model with NAC fire set, with country 0,
// loads with silenceable ticked and zone 2 cleared, and FormToData writes both back. The second
// editor shows a stored active-on-disablement unticking silenceable on load.
TEST_F(OutputChannelEditor, LoadingRunsTheClickRulesOfTheBoxesItTicks)
{
    bench.services.Config().Iso3166CountryCode = 0;
    nac2.SetAsNacFire = true;
    nac2.Silenceable = false;
    // Zone index 1 is set to 4, so its reset to 0 can be seen.
    nac2.zones().SetZone(1, 4);
    bench.PanelOutput(0).SetEnabled(false);
    auto editor = bench.Editor({&nac2});
    EXPECT_TRUE(editor->chkSilenceable->isChecked());
    EXPECT_EQ(editor->cmbZone[1]->currentIndex(), 0);
    EXPECT_FALSE(editor->chkEnabled->isChecked());  // the panel's first output
    editor->FormToData();
    EXPECT_TRUE(nac2.Silenceable);
    EXPECT_EQ(nac2.zones().Zone(1), 0);

    oc1.ActiveOnDisablement = true;
    oc1.Silenceable = true;
    editor = bench.Editor({&oc1});
    EXPECT_FALSE(editor->chkSilenceable->isChecked());
}

// Storing with no edit keeps row 1's channel 2. Typing an address into row 2 rewrites only that
// row, turning {1, 8, 3} into {1, 9, kPanelOutputChannel}, while row 1 stays {1, 7, 2}.
TEST_F(OutputChannelEditor, ViewingKeepsTheTriggerChannelsAnEditWritesTheRow)
{
    oc1.SetTriggerDevice(0, {1, 7, 2});
    oc1.SetTriggerDevice(1, {1, 8, 3});
    const auto editor = bench.Editor({&oc1});
    editor->FormToData();
    EXPECT_EQ(oc1.TriggerDevice(0), (SDeviceRef{1, 7, 2}));

    editor->seTpAddr[1]->SetValue(9);  // as typed: the box reports the change
    editor->FormToData();
    EXPECT_EQ(oc1.TriggerDevice(0), (SDeviceRef{1, 7, 2}));
    EXPECT_EQ(oc1.TriggerDevice(1), (SDeviceRef{1, 9, SDeviceRef::kPanelOutputChannel}));
}

// Two outputs with different names, zones and zone-fault flags. The editor shows a combined title
// and placeholder name, an empty zone combo (index -1) and a partially checked cell. Storing
// without edits then keeps each output's own values.
TEST_F(OutputChannelEditor, SeveralOutputsShowOnlyWhatTheyShareAndKeepTheRest)
{
    nac2.SetName(u"Hall"_s);
    oc1.SetName(u"Stairs"_s);
    nac2.zones().SetZone(0, 2);
    oc1.zones().SetZone(0, 3);
    nac2.OptionsZone().Fault = true;
    const auto editor = bench.Editor({&nac2, &oc1});
    EXPECT_EQ(editor->Title(), u"Multiple Selection  [2]"_s);
    EXPECT_EQ(editor->eName->text(), TguiShared::ValidateLCDString(u"Multiple Sources"_s));
    EXPECT_EQ(editor->cmbZone[0]->currentIndex(), -1);
    EXPECT_EQ(editor->MatrixCell(kZone, kFault)->checkState(), Qt::PartiallyChecked);
    editor->FormToData();
    EXPECT_EQ(nac2.name(), u"Hall"_s);
    EXPECT_EQ(oc1.name(), u"Stairs"_s);
    EXPECT_EQ(oc1.zones().Zone(0), 3);
    EXPECT_TRUE(nac2.OptionsZone().Fault);
    EXPECT_FALSE(oc1.OptionsZone().Fault);
}

// Address 0 reads Not set; an address holding a device reads its type name plus a trailing space;
// an empty address reads No Device.
TEST_F(OutputChannelEditor, TheTriggerDisplayNamesWhatTheAddressHolds)
{
    bench.AddDevice(4, ELoopDevice_Type::dt326KM);
    const auto editor = bench.Editor({&oc1});
    const struct {
        int address;
        QString label;
    } cases[] = {{0, u"Not set"_s},
                 {4, TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM) + u' '},
                 {5, u"No Device"_s}};
    for (const auto& c : cases) {
        // The label is read straight after SetValue, so each case checks the label's update for
        // that address.
        editor->seTpAddr[0]->SetValue(c.address);
        EXPECT_EQ(editor->lblTpDeviceName[0]->text(), c.label) << c.address;
    }
}

// A typed key the field cannot take is dropped: the label takes what the panel display has, a
// trigger address digits only.
TEST_F(OutputChannelEditor, TypedKeysTheFieldCannotTakeAreDropped)
{
    // One editor serves both cases; each field is cleared first, so the typed keys alone decide
    // the text.
    const auto editor = bench.Editor({&oc1});
    const struct {
        QLineEdit* field;
        QString typed;
        QString shown;
    } cases[] = {
        {editor->eName, u"A\\B"_s, u"AB"_s},
        {editor->seTpAddr[0]->EditBox(), u"1a-2 "_s, u"12"_s},
    };
    for (const auto& c : cases) {
        c.field->clear();
        // Real key events, so the field's own input filtering applies, which setText would bypass.
        QTest::keyClicks(c.field, c.typed);
        EXPECT_EQ(c.field->text(), c.shown) << c.field->objectName().toStdString() << " " << c.typed.toStdString();
    }
}

// Each shown heading of the trigger points has its middle over its column's controls in every
// row, on both families; a heading is hidden with its column.
// A first-family panel gets no manager: the editor keeps its design state, which has an English
// title (never a blank bar) and, as on every panel, no loop or channel column of trigger points.
TEST(OutputChannelFirstFamily, ShowsItsEnglishTitleAndNoTriggerLoopOrChannel)
{
    // pvQV783 with the installation's own firmware.
    const OutputChannelBench bench(Epanel_Variant::pvQV783);
    const auto editor = bench.Editor({&bench.PanelOutput(0)});
    // Shown, so isVisible reflects the widgets' own hidden state rather than an unshown parent.
    editor->show();
    EXPECT_EQ(editor->Manager(), nullptr);
    EXPECT_EQ(editor->Title(), QStringLiteral("Output"));
    for (const QWidget* hidden : {static_cast<QWidget*>(editor->lblTpLoop), static_cast<QWidget*>(editor->lblTpChannel),
                                  static_cast<QWidget*>(editor->seTpPloop[0]), static_cast<QWidget*>(editor->cmbTpChannel[0])})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(editor->seTpAddr[0]->isVisible());
}

TEST(OutputChannelLayout, EachTriggerHeadingStandsOverItsColumn)
{
    for (const Epanel_Variant variant : {Epanel_Variant::pvQV783, Epanel_Variant::pvQV736E}) {
        const OutputChannelBench bench(variant);
        const auto editor = bench.Editor({&bench.PanelOutput(0)});
        // A fixed size, so the layout places headings and controls before their positions are
        // compared.
        editor->resize(380, 900);
        editor->show();
        QWidget* group = editor->gbTriggerPoints;
        for (int row = 0; row < TFrameCanaleUscita::kTriggerPoints; ++row) {
            const struct {
                QLabel* heading;
                std::vector<QWidget*> controls;
            } columns[] = {
                {editor->lblTpLoop, {editor->seTpPloop[row]}},
                {editor->lblTpAddress, {editor->seTpAddr[row]}},
                {editor->lblTpChannel, {editor->cmbTpChannel[row]}},
                {editor->lblTpDevice, {editor->pbxTP[row], editor->lblTpDeviceName[row]}},
            };
            for (const auto& column : columns) {
                const std::string where = column.heading->text().toStdString() + " row " + std::to_string(row + 1)
                                          + " variant " + std::to_string(static_cast<int>(variant));
                // A heading and the first control of its column must agree on visibility within
                // the group; a mismatch ends the whole test.
                ASSERT_EQ(column.heading->isVisibleTo(group), column.controls.front()->isVisibleTo(group)) << where;
                if (!column.heading->isVisibleTo(group))
                    continue;
                QRect span;
                for (const QWidget* control : column.controls)
                    span |= QRect(control->mapTo(group, QPoint(0, 0)), control->size());
                // The heading's horizontal centre in the same coordinates must fall between
                // span.left() and span.right().
                const int middle = column.heading->mapTo(group, column.heading->rect().center()).x();
                EXPECT_GE(middle, span.left()) << where;
                EXPECT_LE(middle, span.right()) << where;
            }
        }
    }
}
