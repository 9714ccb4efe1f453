// The events page's read and send against the simulated panel on its pty: the pages in the
// panel's order closed by one writing end and followed by the PSTN board's programming, what a
// read brings back, and a failure-injection table.
#include "pages/options_comm_log/events/frame_events_page.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv_comm_event.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/sim_panel_fixture.h"

#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class EventsPageSim : public ::testing::Test, public SimPage<TFrameEventsPage>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        panel->CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
        Open();
    }
};

// SIA codes (page 12), Contact-ID codes (13), PSTN targets (14), IP targets (19), PSTN messages
// (15), the periodic test (18) and the PSTN board's image (8, eight pages), all block pages
// closed by one writing end.
const QStringList kSendJournal = {u"BLOCK 12"_s, u"BLOCK 13"_s, u"BLOCK 14"_s, u"BLOCK 19"_s, u"BLOCK 15"_s, u"BLOCK 18"_s,
                                  u"BLOCK 8"_s,  u"BLOCK 8"_s,  u"BLOCK 8"_s,  u"BLOCK 8"_s,  u"BLOCK 8"_s,  u"BLOCK 8"_s,
                                  u"BLOCK 8"_s,  u"BLOCK 8"_s,  u"END"_s};

TEST_F(EventsPageSim, SendGoesInThePanelsOrderThenReadBringsItBack)
{
    TQVComm_Event& alarm = *panel->GetQVEvent(0);
    alarm.CidCode = 0x1AB;
    alarm.SiaCode = {'Q', 'R'};
    page.DataToForm();
    RunCommand(page.tbtnDownloadEvents);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(JournalWrites(JournalFromHere()), kSendJournal);
    EXPECT_EQ(panels.sim().CountLog(u"pstn programmed: "_s), 1);
    EXPECT_FALSE(host.busy);

    alarm.CidCode = 0;
    alarm.SiaCode = {'A', 'A'};
    page.DataToForm();
    RunCommand(page.tbtnUploadEvents);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(alarm.CidCode, 0x1AB);
    EXPECT_EQ(QString::fromLatin1(alarm.SiaCode.data(), 2), u"QR"_s);
    EXPECT_TRUE(JournalFromHere().contains(u"READ 19"_s));
    EXPECT_FALSE(host.busy);
}

// Each failure shows one error box. A refused page is asked again up to the attempt count and
// the message manager closes its refused block run itself; after a failed SIA write the page
// sends no writing end of its own, after a later failure it does, and the board is programmed
// only after everything was written.
TEST_F(EventsPageSim, TheFirstFailureEndsTheSend)
{
    const QStringList refused14 = {u"BLOCK 12"_s, u"BLOCK 13"_s, u"BLOCK 14"_s, u"BLOCK 14"_s, u"BLOCK 14"_s, u"END"_s, u"END"_s};
    const struct {
        const char* mode;
        QStringList writes;
    } cases[] = {
        {"ErrorReply@0xBE04/12", {u"BLOCK 12"_s, u"BLOCK 12"_s, u"BLOCK 12"_s, u"END"_s}},
        {"ErrorReply@0xBE04/14", refused14},
        {"ErrorReply@0xBE05", kSendJournal + QStringList{u"END"_s, u"END"_s}},
        {"NoReply@0xBE04/8", kSendJournal.mid(0, 7) + QStringList{u"BLOCK 8"_s, u"BLOCK 8"_s, u"END"_s, u"END"_s}},
    };
    for (const auto& c : cases) {
        panels.sim().Control(u"clear"_s);
        host.errors.clear();
        const int programmed = panels.sim().CountLog(u"pstn programmed: "_s);
        RunCommand(page.tbtnDownloadEvents, QLatin1StringView(c.mode));
        EXPECT_EQ(host.errors.size(), 1) << c.mode;
        EXPECT_EQ(JournalWrites(JournalFromHere()), c.writes) << c.mode;
        EXPECT_EQ(panels.sim().CountLog(u"pstn programmed: "_s), programmed) << c.mode;
        EXPECT_FALSE(host.busy) << c.mode;
    }
}

// A failed read shows one error box and reads nothing after it; what was read before stays.
TEST_F(EventsPageSim, TheFirstFailureEndsTheRead)
{
    const struct {
        const char* mode;
        QStringList reads;
    } cases[] = {
        {"ErrorReply@0xBE02/14", {u"READ 12"_s, u"READ 13"_s, u"READ 14"_s, u"READ 14"_s, u"READ 14"_s}},
        {"ErrorReply@0xBE0E", {u"READ 12"_s, u"READ 13"_s}},
    };
    for (const auto& c : cases) {
        panels.sim().Control(u"clear"_s);
        host.errors.clear();
        RunCommand(page.tbtnUploadEvents, QLatin1StringView(c.mode));
        QStringList reads = JournalFromHere();
        reads.removeAll(u"READ 4"_s);
        reads.removeAll(u"READ 0"_s);
        EXPECT_EQ(host.errors.size(), 1) << c.mode;
        EXPECT_EQ(reads, c.reads) << c.mode;
        EXPECT_FALSE(host.busy) << c.mode;
    }
}
}  // namespace
