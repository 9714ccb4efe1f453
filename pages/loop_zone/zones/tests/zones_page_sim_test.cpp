// The zones page's read and send against the simulated panel on its pty: the zone pages the
// panel is asked for, the delay budget check before any write, and its refusal.
#include "common/generic_model/alarm_delay.h"
#include "pages/loop_zone/zones/tests/zones_page_fixture.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/options/qv_panel_options.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

using namespace Qt::StringLiterals;

namespace {
// What the simulated panel was asked while one command ran.
struct SZonesAsked {
    // Zone page reads in the order the panel received them.
    QList<SimPageRequest> zoneReads;
    QList<SimPageRequest> zoneWrites;
    // One entry per ended write session; the two-zone send expects a single entry of 2.
    QList<int> writingEnds;
    // Reads of the panel options page, where the delays are held.
    int optionsReads = 0;
    // Count of READ_VERSION requests, the panel check that precedes a read or send.
    int versionReads = 0;
};

class ZonesPageSim : public ZonesPageTest
{
protected:
    // A snapshot of the simulator's totals so far.
    SZonesAsked Asked() const
    {
        const PanelSimFixture& sim = panels.sim();
        return {sim.PageReads(EqvProgrammingPage_Type::ppZONE), sim.PageWrites(EqvProgrammingPage_Type::ppZONE),
                sim.WritingEnds(), static_cast<int>(sim.PageReads(EqvProgrammingPage_Type::ppPANEL_OPTIONS).size()),
                sim.CountRequests(u"READ_VERSION"_s)};
    }

    // The simulator's counts are cumulative. Lists are cut at their earlier sizes and counters
    // subtracted, so only what this one trigger asked remains.
    SZonesAsked AskedBy(QAction& action)
    {
        const SZonesAsked before = Asked();
        action.trigger();
        const SZonesAsked after = Asked();
        return {after.zoneReads.mid(before.zoneReads.size()), after.zoneWrites.mid(before.zoneWrites.size()),
                after.writingEnds.mid(before.writingEnds.size()), after.optionsReads - before.optionsReads,
                after.versionReads - before.versionReads};
    }

    // The panel's options page holds these delays (the model's are put back to none).
    void PanelDelays(int alarmDelay_s, int investigation_s, int systemPrealarm_s)
    {
        // Writes the delays to the simulated panel and then zeroes them in the model. Any refusal
        // must therefore come from the values the send reads back from the panel.
        panel.GetDelay(0)->DelayValue = alarmDelay_s;
        panel.Options().InvestigationDelay = investigation_s;
        panel.Options().PrealarmDelay = systemPrealarm_s;
        EmmErrorCode code = mmeNONE;
        // On failure the assertion returns from this helper only, and the message shows the error
        // code.
        ASSERT_TRUE(MessageManagerOf(panel).WriteOpzioniCentrale(code, true, true, false)) << static_cast<int>(code);
        panel.GetDelay(0)->DelayValue = 0;
        panel.Options().InvestigationDelay = 0;
        panel.Options().PrealarmDelay = 0;
    }

    // Copies the host's recorded errors into a vector for comparison.
    std::vector<EmmErrorCode> Errors() const { return {host.errors.begin(), host.errors.end()}; }
};
} // namespace

// Read all checks the panel at least once, then reads zones 1 to ZONES_NUM ascending, and leaves
// the host idle with progress hidden.
TEST_F(ZonesPageSim, ReadAllChecksThePanelThenReadsEveryZoneAscending)
{
    Open();
    const SZonesAsked asked = AskedBy(*page->tbtn5Upload);
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
    EXPECT_GE(asked.versionReads, 1);
    QList<int> every;
    for (int zone = 1; zone <= panel.ZONES_NUM(); ++zone)
        every << zone;
    EXPECT_EQ(ZoneNumbers(asked.zoneReads), every);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
}

TEST_F(ZonesPageSim, ReadSelectionReadsTheSelectedZonesAndBringsThePanelsValues)
{
    // The name is set before zone 4 is sent. The model is then renamed locally, so a read that
    // brings back "On the panel" proves the values came from the panel.
    Zone(4).SetName(u"On the panel"_s);
    Open();
    Select({4});
    page->DownloadSelection1->trigger();
    ASSERT_EQ(Errors(), std::vector<EmmErrorCode>());
    Zone(4).SetName(u"Edited"_s);
    page->DataToForm();
    Select({2, 4});
    const SZonesAsked asked = AskedBy(*page->UploadSelection1);
    EXPECT_EQ(ZoneNumbers(asked.zoneReads), (QList<int>{2, 4}));
    EXPECT_EQ(Zone(4).name().trimmed(), u"On the panel"_s);
    EXPECT_TRUE(Captions().at(3).trimmed().endsWith(u"On the panel"_s)) << Captions().at(3).toStdString();
}

TEST_F(ZonesPageSim, SendOfTwoZonesChecksThePanelReadsTheDelaysOnceAndWritesOneBlock)
{
    Open();
    Select({2});
    // The first read only measures how many options reads the panel check makes itself. The send
    // must add exactly one more, the delays.
    const int optionsReadsOfTheCheck = AskedBy(*page->UploadSelection1).optionsReads;
    Select({3, 5});
    const SZonesAsked asked = AskedBy(*page->tbtn6Download);
    EXPECT_EQ(Errors(), std::vector<EmmErrorCode>());
    EXPECT_GE(asked.versionReads, 1);
    EXPECT_EQ(asked.optionsReads, optionsReadsOfTheCheck + 1) << "one read of the delays";
    // Zones 3 and 5 are written as one block in ascending order.
    const QList<SimPageRequest> block = {{0, 3, true}, {0, 5, true}};
    EXPECT_EQ(asked.zoneWrites, block);
    EXPECT_EQ(asked.writingEnds, QList<int>{2});
    EXPECT_FALSE(host.busy);
}

TEST_F(ZonesPageSim, TheDelayBudgetSendsUpTo600SecondsAndRefusesAboveWithTheSuggestedValue)
{
    // With an alarm delay of 60 and investigation of 120, 600-60-120 = 420 s remain. A prealarm of
    // 420 is sent, and 421 is refused with 420 suggested.
    PanelDelays(60, 120, 0);
    Open();
    Zone(3).Prealarm = true;
    Zone(3).PrealarmDuration_s = 420;
    Select({3});
    EXPECT_EQ(AskedBy(*page->tbtn6Download).zoneWrites.size(), 1);
    EXPECT_EQ(dialogs.Messages(), QStringList());

    Zone(3).PrealarmDuration_s = 421;
    Select({3});
    const SZonesAsked refused = AskedBy(*page->tbtn6Download);
    EXPECT_TRUE(refused.zoneWrites.isEmpty());
    EXPECT_TRUE(refused.writingEnds.isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().caption, u"Warning (EN54)"_s);
    EXPECT_EQ(dialogs.Messages().first(),
              u"System delays are not aligned with the connected panel.\nImpossible to perform the requested operation.\n\n"
              "To solve the problem do one of the following:\n1. Send the general options page to panel\n"
              "2. Reduce the Delays to Alarm, in the zones to send, to the value 420s"_s);
    EXPECT_FALSE(host.busy);
}

TEST_F(ZonesPageSim, SendAllOfZonesWithoutDelayIsRefusedByThePanelsSystemPrealarmTime)
{
    // No zone has Delay to Alarm, but the system prealarm of 500 is the floor of the longest
    // delay. 500+0+120 = 620 exceeds 600, so the send is refused and 600-0-120 = 480 is suggested.
    PanelDelays(0, 120, 500);
    Open();
    const SZonesAsked refused = AskedBy(*page->DownloadAll1);
    EXPECT_TRUE(refused.zoneWrites.isEmpty());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().endsWith(u"to the value 480s"_s)) << dialogs.Messages().first().toStdString();
}

// With no selection the send stops before any panel check: no version read, only the prompt.
TEST_F(ZonesPageSim, SendWithoutSelectionAsksForOneAndWritesNothing)
{
    Open();
    const SZonesAsked asked = AskedBy(*page->tbtn6Download);
    EXPECT_TRUE(asked.zoneWrites.isEmpty());
    EXPECT_EQ(asked.versionReads, 0);
    EXPECT_EQ(dialogs.Messages(),
              QStringList{u"Select Item(s) to send to the panel or select Send All from the dropdown menu"_s});
}

TEST_F(ZonesPageSim, AFailedZoneWriteStopsTheSendWithOneErrorBox)
{
    Open();
    Select({1, 2, 3});
    // Puts the simulator in an error reply mode before the send. One error box and no writes of
    // zones 2 or 3 show that the send stops at the first failure.
    panels.sim().Control(u"mode ErrorReply@0xBE04/2"_s);
    const SZonesAsked asked = AskedBy(*page->tbtn6Download);
    EXPECT_EQ(Errors().size(), 1U);
    EXPECT_FALSE(ZoneNumbers(asked.zoneWrites).contains(2));
    EXPECT_FALSE(ZoneNumbers(asked.zoneWrites).contains(3));
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
}
