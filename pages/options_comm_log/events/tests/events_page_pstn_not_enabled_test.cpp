// The events page of a panel whose PSTN communicator is fitted but not enabled, against the
// simulated panel: neither the read nor the send touches the PSTN board, and a failed send
// still closes its block run and programs no board.
#include "pages/options_comm_log/events/frame_events_page.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/sim_panel_fixture.h"

#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class EventsPagePstnNotEnabled : public ::testing::Test, public SimPage<TFrameEventsPage>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        panel->CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_NOT_ENABLED;
        Open();
        host.UsePoller(poller);
    }
    int Programmed() const { return panels.sim().CountLog(u"pstn programmed: "_s); }

    ScriptedPoller poller;
};

// SIA codes (page 12), Contact-ID codes (13), PSTN targets (14), IP targets (19), PSTN messages
// (15) and the periodic test (18), closed by one writing end.
const QStringList kSendJournal = {u"BLOCK 12"_s, u"BLOCK 13"_s, u"BLOCK 14"_s, u"BLOCK 19"_s,
                                  u"BLOCK 15"_s, u"BLOCK 18"_s, u"END"_s};

TEST_F(EventsPagePstnNotEnabled, ReadAndSendLeaveTheBoardAlone)
{
    RunCommand(page.tbtnDownloadEvents);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(JournalWrites(JournalFromHere()), kSendJournal);
    EXPECT_EQ(Programmed(), 0);
    EXPECT_EQ(panels.sim().CountRequests(u"PERIPHERAL_PROGRAMMING"_s), 0);

    RunCommand(page.tbtnUploadEvents);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(panels.sim().CountRequests(u"START_BRIDGE_READ"_s), 0);
    EXPECT_TRUE(JournalFromHere().contains(u"READ 19"_s));
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
    EXPECT_EQ(poller.commands, QStringList());
}

TEST_F(EventsPagePstnNotEnabled, AFailedLastWriteIsClosedByTheWritingEndAndProgramsNoBoard)
{
    RunCommand(page.tbtnDownloadEvents, u"ErrorReply@0xBE04/18"_s);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>{mmeERROR_MESSAGE_RECEIVED});
    const QStringList writes = JournalWrites(JournalFromHere());
    ASSERT_FALSE(writes.isEmpty());
    EXPECT_EQ(writes.last(), u"END"_s);
    EXPECT_FALSE(writes.contains(u"BLOCK 8"_s));
    EXPECT_EQ(Programmed(), 0);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
    EXPECT_EQ(poller.commands, QStringList());
}
}  // namespace
