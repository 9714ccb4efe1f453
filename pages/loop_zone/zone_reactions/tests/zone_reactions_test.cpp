// The zone's IP and PSTN reaction frames inside the zone editor: triggers of several zones,
// the warning marks, the IP targets left alone, the voice-message list with message numbers
// it has no item for, and the 32 number boxes with their captions, hints and enablings.
#include "common/events/comm_event.h"
#include "pages/loop_zone/zone_editor/frame_zona.h"
#include "pages/loop_zone/zone_reactions/event_triggers_box.h"
#include "pages/loop_zone/zone_reactions/frame_ip_event.h"
#include "pages/loop_zone/zone_reactions/frame_pstn_event.h"
#include "pages/loop_zone/zones/tests/zones_page_fixture.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn_event.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
// Helpers that reach a zone's IP and PSTN event records and the reaction frames of the open zone
// editor, built on the fixture base's Zone and Editor.
class ZoneReactions : public ZonesPageTest
{
protected:
    TGeneralEventMask& IpTriggers(int zone) { return Zone(zone).IP_Events()->Trigger_Mask.General(); }
    TComm_Event& Pstn(int zone) { return *Zone(zone).Pstn_Events(); }
    TEventTriggersBox& IpBox() const { return *Editor()->FIpEvent->gbTriggers; }
    TFramePstnEvent& PstnFrame() const { return *Editor()->FPstnEvent; }
};
} // namespace

// Only zone 1 has Fault, so selecting both shows the fault box partially checked. Clicking Alarm
// and then deselecting writes Alarm to both zones. Each zone keeps its own Fault, the shared
// Warning stays, and the IP targets set beforehand are compared unchanged.
TEST_F(ZoneReactions, TwoZonesDifferingInIpFaultShowItGreyAndSavingKeepsEachFaultAndWritesTheOthersToBoth)
{
    IpTriggers(1).Fault = true;
    IpTriggers(1).Warning = IpTriggers(2).Warning = true;
    Zone(1).IP_Events()->SetTarget(0, true);
    Zone(2).IP_Events()->SetTarget(2, true);
    const QList<bool> targets1 = Zone(1).IP_Events()->Targets_Mask();
    const QList<bool> targets2 = Zone(2).IP_Events()->Targets_Mask();
    Open();
    Select({1, 2});
    EXPECT_EQ(IpBox().chkFault->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(Editor()->FIpEvent->gbReceivers->isHidden());
    IpBox().chkAlarm->click();
    // Emptying the selection is what stores the editor's edits into the zones.
    Select({});
    EXPECT_TRUE(IpTriggers(1).Fault);
    EXPECT_FALSE(IpTriggers(2).Fault);
    for (const int zone : {1, 2}) {
        EXPECT_TRUE(IpTriggers(zone).Alarm) << zone;
        EXPECT_TRUE(IpTriggers(zone).Warning) << zone;
        EXPECT_FALSE(IpTriggers(zone).Prealarm || IpTriggers(zone).WalkTest) << zone;
    }
    EXPECT_EQ(Zone(1).IP_Events()->Targets_Mask(), targets1);
    EXPECT_EQ(Zone(2).IP_Events()->Targets_Mask(), targets2);
}

// Alarm events are off on the IP communicator, so ticking Alarm shows the alarm mark and unticking
// hides it. Fault events are on, so ticking Fault leaves the fault mark hidden.
TEST_F(ZoneReactions, TheWarningMarkShowsBesideAlarmWhileTheCommunicatorReportsNoAlarms)
{
    panel.CommunicatorIP()->AlarmEventsEnabled = false;
    panel.CommunicatorIP()->FaultEventsEnabled = true;
    Open();
    Select({3});
    EXPECT_FALSE(IpBox().pbxWrnAlm->property("warningShown").toBool());
    IpBox().chkAlarm->click();
    EXPECT_TRUE(IpBox().pbxWrnAlm->property("warningShown").toBool());
    IpBox().chkFault->click();
    EXPECT_FALSE(IpBox().pbxWrnFault->property("warningShown").toBool());
    IpBox().chkAlarm->click();
    EXPECT_FALSE(IpBox().pbxWrnAlm->property("warningShown").toBool());
    EXPECT_TRUE(WarningMarkShown(false, Qt::PartiallyChecked));
    EXPECT_FALSE(WarningMarkShown(true, Qt::Checked));
}

// Zone 1 holds message 0, which shows "No Message". Zones 2 and 3 hold 3 and 40, numbers with no
// item.
TEST_F(ZoneReactions, TheMessageListMapsItemsToVoiceMessagesAndKeepsANumberWithoutItem)
{
    Pstn(1).Id_Vocale = 0;
    Pstn(2).Id_Vocale = 3;
    Pstn(3).Id_Vocale = 40;
    Open();
    Select({1});
    QComboBox& messages = *PstnFrame().cmbMessage;
    EXPECT_EQ(messages.currentText(), u"No Message"_s);
    // One item for "No Message" plus one for each voice message from number 8 on, hence the seven
    // subtracted.
    ASSERT_EQ(messages.count(), 1 + static_cast<int>(panel.CommunicatorPSTN()->VoiceMessages().size()) - 7);
    EXPECT_TRUE(messages.itemText(1).startsWith(u"[008] "_s)) << messages.itemText(1).toStdString();
    // Index 1 is message 8, so index 2 is message 9. That value is written to zone 1 when the
    // selection moves away.
    messages.setCurrentIndex(2);
    Select({2, 3});
    EXPECT_EQ(Pstn(1).Id_Vocale, 9);
    // Neither 3 nor 40 has an item, so the box shows no selection both for the pair and for zone 2
    // alone.
    EXPECT_EQ(PstnFrame().cmbMessage->currentIndex(), -1);
    Select({2});
    EXPECT_EQ(PstnFrame().cmbMessage->currentIndex(), -1);
    Select({3});
    Select({});
    // Showing no selection writes nothing, so each zone keeps its number after saving.
    EXPECT_EQ(Pstn(2).Id_Vocale, 3) << "a message without item is never written as No Message";
    EXPECT_EQ(Pstn(3).Id_Vocale, 40);
}

// Entry 1 has no number and shows "x". Entry 2 has a number but no behaviour and shows "2!". Entry
// 3 has a name, a number and a behaviour; it shows "3" with both in its hint. Boxes run from 1 to
// 32, and target 2 is box 3.
TEST_F(ZoneReactions, NumberBoxesShowTheAddressBookAndFollowTheTriggersKeepingTheirTicks)
{
    TQV733Pstn& pstn = *panel.CommunicatorPSTN();
    pstn.Entry(1)->number.clear();
    pstn.Entry(2)->number = u"0101"_s;
    pstn.Entry(2)->SetBehaviour(EAddBkEntryBehaviour_Type::pbNONE);
    pstn.Entry(3)->number = u"0103"_s;
    pstn.Entry(3)->SetName(u"Guard"_s);
    pstn.Entry(3)->SetBehaviour(EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE);
    Pstn(5).Trigger_Mask.General().Alarm = true;
    Pstn(5).SetTarget(2, true);
    Open();
    Select({5});
    TFramePstnEvent& frame = PstnFrame();
    EXPECT_EQ(frame.GetNumberCheckbox(1)->text(), u"x"_s);
    EXPECT_EQ(frame.GetNumberCheckbox(2)->text(), u"2!"_s);
    EXPECT_EQ(frame.GetNumberCheckbox(3)->text(), u"3"_s);
    EXPECT_TRUE(frame.GetNumberCheckbox(3)->toolTip().contains(u"Guard"_s));
    EXPECT_TRUE(frame.GetNumberCheckbox(3)->toolTip().contains(u"0103"_s));
    EXPECT_EQ(frame.GetNumberCheckbox(0), nullptr);
    EXPECT_EQ(frame.GetNumberCheckbox(33), nullptr);
    EXPECT_TRUE(frame.gbAlarmNumbers->isEnabled());
    EXPECT_FALSE(frame.GetNumberCheckbox(1)->isEnabled()) << "no number";
    EXPECT_FALSE(frame.GetNumberCheckbox(2)->isEnabled()) << "no behaviour";
    EXPECT_TRUE(frame.GetNumberCheckbox(3)->isEnabled());
    EXPECT_TRUE(frame.GetNumberCheckbox(3)->isChecked());
    EXPECT_FALSE(frame.gbFaultNumbers->isEnabled());

    // Unticking Alarm disables the alarm number group, but box 3 stays ticked and target 2 is
    // still saved.
    frame.gbTriggers->chkAlarm->click();
    EXPECT_FALSE(frame.gbAlarmNumbers->isEnabled());
    EXPECT_TRUE(frame.GetNumberCheckbox(3)->isChecked());
    Select({});
    EXPECT_FALSE(Pstn(5).Trigger_Mask.General().Alarm);
    EXPECT_TRUE(Pstn(5).Target(2)) << "the tick of a disabled group is still stored";
}

// Target 9 is box 10 and target 20 is box 21. Each is set in only one zone, so both show partial
// while box 11 stays unchecked. Saving keeps each call in its own zone only.
TEST_F(ZoneReactions, TwoZonesCallingDifferentNumbersShowThemGreyAndKeepEachCall)
{
    Pstn(1).SetTarget(9, true);
    Pstn(2).SetTarget(20, true);
    Open();
    Select({1, 2});
    EXPECT_EQ(PstnFrame().GetNumberCheckbox(10)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(PstnFrame().GetNumberCheckbox(21)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(PstnFrame().GetNumberCheckbox(11)->checkState(), Qt::Unchecked);
    Select({});
    EXPECT_TRUE(Pstn(1).Target(9) && !Pstn(1).Target(20));
    EXPECT_TRUE(Pstn(2).Target(20) && !Pstn(2).Target(9));
}
