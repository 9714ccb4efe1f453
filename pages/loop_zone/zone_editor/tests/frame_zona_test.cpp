// The zone editor in the zones page: several zones at once, the handlers and enablings of the
// delay to alarm and the walk test, the limit of the duration, the groups shown by variant and
// communicators, and a first-family panel on which zones are not edited.
#include "app/widgets/tspin_edit.h"
#include "common/generic_model/alarm_delay.h"
#include "common/settings/version_number.h"
#include "pages/loop_zone/zone_editor/frame_zona.h"
#include "pages/loop_zone/zones/tests/zones_page_fixture.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/options/qv_panel_options.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {
// Uses the fixture's default panel.
class ZoneEditor : public ZonesPageTest
{
};

class ZoneEditorFirstFamily : public ZonesPageTest
{
protected:
    // A first-family variant, for which the frame makes no manager.
    ZoneEditorFirstFamily() : ZonesPageTest(Epanel_Variant::pvQV783) {}
};

class ZoneEditorOnVariant : public ZonesPageTest, public ::testing::WithParamInterface<Epanel_Variant>
{
protected:
    // The variant comes from the parameter list in INSTANTIATE_TEST_SUITE_P.
    ZoneEditorOnVariant() : ZonesPageTest(GetParam()) {}
};
} // namespace

// Zones 1 and 3 share a label and zone 2 differs, so the field shows the mixed text; Select({})
// closes the editor and saves, and the untouched mixed label must not overwrite any zone.
TEST_F(ZoneEditor, LabelsABAShowMultipleSourcesAndSavingKeepsEachLabel)
{
    Zone(1).SetName(u"A"_s);
    Zone(2).SetName(u"B"_s);
    Zone(3).SetName(u"A"_s);
    Open();
    Select({1, 2, 3});
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->eName->text(), u"Multiple Sources"_s);
    EXPECT_EQ(Editor()->Title(), u"Multiple Selection  [3]"_s);
    Select({});
    EXPECT_EQ((QStringList{Zone(1).name(), Zone(2).name(), Zone(3).name()}), (QStringList{u"A"_s, u"B"_s, u"A"_s}));
}

TEST_F(ZoneEditor, ZonesDifferingInOneFlagShowItGreyAndSavingKeepsEachOneAndWritesTheTickedBoxToBoth)
{
    Zone(1).WalkTest = true;
    Open();
    Select({1, 2});
    // Only zone 1 has the walk test, so the box is partially checked; saving must keep each zone's
    // own walk test and write the clicked smoke delay to both zones.
    EXPECT_EQ(Editor()->chkWalkTest->checkState(), Qt::PartiallyChecked);
    Editor()->ChkSmokeDelay->click();
    Select({});
    EXPECT_TRUE(Zone(1).WalkTest);
    EXPECT_FALSE(Zone(2).WalkTest);
    EXPECT_TRUE(Zone(1).SmokeDelay && Zone(2).SmokeDelay);
}

TEST_F(ZoneEditor, UntickingDelayToAlarmSetsTheDurationTo0AndClearsDoubleKnock)
{
    Zone(4).Prealarm = true;
    Zone(4).PrealarmDuration_s = 120;
    Zone(4).DoubleKnock = true;
    Open();
    Select({4});
    TFrameZona& editor = *Editor();
    // Both the duration and Double Knock are enabled while Delay to Alarm is ticked.
    EXPECT_TRUE(editor.sePrealarmDuration->isEnabled());
    EXPECT_TRUE(editor.chkDoubleAlarm->isEnabled());
    // The click unticks the box and runs chkPrealarmClick.
    editor.chkPrealarm->click();
    EXPECT_EQ(editor.sePrealarmDuration->Value(), 0);
    EXPECT_EQ(editor.chkDoubleAlarm->checkState(), Qt::Unchecked);
    EXPECT_FALSE(editor.sePrealarmDuration->isEnabled());
    EXPECT_FALSE(editor.chkDoubleAlarm->isEnabled());
    Select({});
    EXPECT_FALSE(Zone(4).Prealarm);
    EXPECT_EQ(Zone(4).PrealarmDuration_s, 0);
    EXPECT_FALSE(Zone(4).DoubleKnock);
}

TEST_F(ZoneEditor, UntickingTheWalkTestReturnsTheModeToAnyDevice)
{
    Zone(2).WalkTest = true;
    Zone(2).WalkTestMode = E_ZoneWalkTestMode_Type::zwtmCALL_POINTS_ONLY;
    Open();
    Select({2});
    TFrameZona& editor = *Editor();
    EXPECT_EQ(editor.cmbWalkTestMode->currentText(), u"Call Points"_s);
    EXPECT_TRUE(editor.cmbWalkTestMode->isEnabled());
    // Unticking the walk test resets the mode and disables the mode list and the sounder box.
    editor.chkWalkTest->click();
    EXPECT_EQ(editor.cmbWalkTestMode->currentText(), u"Any Device"_s);
    EXPECT_FALSE(editor.cmbWalkTestMode->isEnabled());
    EXPECT_FALSE(editor.chkSoundersOn->isEnabled());
    Select({});
    EXPECT_EQ(Zone(2).WalkTestMode, E_ZoneWalkTestMode_Type::zwtmALL_DEVICES);
}

TEST_F(ZoneEditor, TheDurationIsLimitedByThePanelsDelaysAndAStoredLongerOneIsKept)
{
    // With delay 0 at 60 s and an investigation delay of 120 s, the maximum is 420; zone 2's
    // stored 500 exceeds it, yet it is shown and saved unchanged.
    panel.GetDelay(0)->DelayValue = 60;
    panel.Options().InvestigationDelay = 120;
    Zone(1).Prealarm = Zone(2).Prealarm = true;
    Zone(2).PrealarmDuration_s = 500;
    Open();
    Select({1});
    EXPECT_EQ(Editor()->sePrealarmDuration->MaxValue(), 420);
    EXPECT_TRUE(Editor()->sePrealarmDuration->isEnabled());
    Select({2});
    EXPECT_EQ(Editor()->sePrealarmDuration->Value(), 500);
    Select({});
    EXPECT_EQ(Zone(2).PrealarmDuration_s, 500);

    // With an investigation delay of 600 s the maximum drops to 0, which disables the duration box
    // even though Delay to Alarm is ticked; selecting again reloads the limit.
    panel.Options().InvestigationDelay = 600;
    Select({1});
    EXPECT_EQ(Editor()->sePrealarmDuration->MaxValue(), 0);
    EXPECT_FALSE(Editor()->sePrealarmDuration->isEnabled());
}

TEST_F(ZoneEditor, ACommunicatorPresentButNotEnabledShowsNoGroup)
{
    // Only PSTN is present but not enabled, so only its group hides; IP still shows, so the
    // communicators group stays visible.
    panel.CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_NOT_ENABLED;
    Open();
    Select({1});
    EXPECT_TRUE(Editor()->gbPSTN->isHidden());
    EXPECT_FALSE(Editor()->gbIP->isHidden());
    EXPECT_FALSE(Editor()->gbCommunicators->isHidden());
    EXPECT_TRUE(Editor()->gbGSM->isHidden());
}

TEST_P(ZoneEditorOnVariant, SoundersOnShowsOnlyOnVariantsEAndGFromFirmware1_12)
{
    Open();
    Select({1});
    // pvQV736NE must show no sounder box even with the fixture's firmware.
    const bool offered = GetParam() == Epanel_Variant::pvQV736E || GetParam() == Epanel_Variant::pvQV736G;
    EXPECT_EQ(!Editor()->chkSoundersOn->isHidden(), offered);
    // The older firmware hides the box on every variant; another zone is selected so that
    // visibility is computed again.
    panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->SetVersion(TVersionNumber(u"1.11.9.0"_s));
    Select({2});
    EXPECT_TRUE(Editor()->chkSoundersOn->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Variants, ZoneEditorOnVariant,
                         ::testing::Values(Epanel_Variant::pvQV736E, Epanel_Variant::pvQV736G, Epanel_Variant::pvQV736NE));

// On a first-family panel no editor is made and the right panel explains why, while copy and paste
// still carry zone 1's name to zone 2.
TEST_F(ZoneEditorFirstFamily, ZonesOfAFirstFamilyPanelAreListedAndCopiedButNotEdited)
{
    Zone(1).SetName(u"Copied"_s);
    Open();
    Select({1});
    EXPECT_EQ(Editor(), nullptr);
    // The right panel tells why no editor comes, never "Select a zone" beside a selected zone.
    const auto* prompt = page->sbRightScrollArea->findChild<QLabel*>(u"lblNoSelection"_s);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->text(), u"The zones of this panel have no settings to edit here"_s);
    page->tbtn3Copy->trigger();
    Select({2});
    page->tbtn4Paste->trigger();
    EXPECT_EQ(Zone(2).name(), u"Copied"_s);
}

TEST_F(ZoneEditorFirstFamily, TheZoneFrameItselfMakesNoManagerForAFirstFamilyPanel)
{
    TFrameZona editor;
    editor.LinkZone(&Zone(1));
    editor.ComputeVisibility();
    editor.DataToForm();
    // Without a manager, DataToForm leaves the label empty and FormToData writes nothing back.
    EXPECT_TRUE(editor.eName->text().isEmpty());
    editor.eName->setText(u"Changed"_s);
    editor.FormToData();
    EXPECT_NE(Zone(1).name(), u"Changed"_s);
}
