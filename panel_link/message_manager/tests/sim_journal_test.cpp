// The simulated panel's journal read by page: the page requests it received with their
// parameters, the writing ends with what they closed and the real-time actions it carried out.
#include "panel_link/frames/qv_config_messages.h"
#include "test_support/panel_link/message_manager_fixture.h"

#include <gtest/gtest.h>

namespace {
// Sends one request and fails the test, without stopping it, when PanelRequest returns false,
// printing the manager's additional error info.
void Send(ManagerUnderTest& manager, const QuorVantaMessage& request)
{
    EmmErrorCode code = mmeNONE;
    EXPECT_TRUE(manager.PanelRequest(request, code, {}, nullptr)) << manager.LastAdditionalErrorInfo().toStdString();
}
} // namespace

TEST(SimJournal, PageRequestsByPageInOrder)
{
    SimRun run;
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    using enum EqvProgrammingPage_Type;
    // Reads and writes go to separate per-page lists, each in the order received. The write
    // entries carry a third value: false for the single-page write and true for the block write.
    Send(manager, PcToQvMsgReadParameter(ppZONE, 0, 13));
    Send(manager, PcToQvMsgWriteSinglePage(ppZONE, 0, 2, QByteArray(64, '\0'), true));
    Send(manager, PcToQvMsgReadParameter(ppLOOP_DEVICE, 1, 7));
    Send(manager, PcToQvMsgWriteBlockPage(ppZONE, 0, 200, QByteArray(64, '\0'), true));
    Send(manager, PcToQvMsgReadParameter(ppZONE, 0, 1));

    EXPECT_EQ(run.sim.PageReads(ppZONE), (QList<SimPageRequest>{{0, 13}, {0, 1}}));
    EXPECT_EQ(run.sim.PageWrites(ppZONE), (QList<SimPageRequest>{{0, 2, false}, {0, 200, true}}));
    EXPECT_EQ(run.sim.PageReads(ppLOOP_DEVICE), (QList<SimPageRequest>{{1, 7}}));
    EXPECT_TRUE(run.sim.PageWrites(ppLOOP_DEVICE).isEmpty());
    // A page that was never requested gives an empty list.
    EXPECT_TRUE(run.sim.PageReads(ppPANEL_OUTPUT).isEmpty());
}

// A request the panel refuses is still a request it received.
TEST(SimJournal, RefusedRequestsAreInTheJournal)
{
    SimRun run;
    ManagerUnderTest& manager = run.Manager(SimLink::Serial);
    // With one attempt, the refused request is sent once and appears once in the journal.
    manager.SetNumAttempts(1);
    run.sim.Control(QStringLiteral("mode ErrorReply@0xBE02"));
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(manager.PanelRequest(PcToQvMsgReadParameter(EqvProgrammingPage_Type::ppPANEL_OUTPUT, 18, 0), code, {}, nullptr));
    EXPECT_EQ(run.sim.PageReads(EqvProgrammingPage_Type::ppPANEL_OUTPUT), (QList<SimPageRequest>{{18, 0}}));
}

TEST(SimJournal, WritingEndsWithWhatTheyClosed)
{
    SimRun run;
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    // The first writing end closes nothing and is recorded as 0. The second closes the two block
    // pages written after the first, and is recorded as 2.
    Send(manager, PcToQvMsgWritingEnd());
    Send(manager, PcToQvMsgWriteBlockPage(EqvProgrammingPage_Type::ppZONE, 0, 1, QByteArray(64, '\0'), true));
    Send(manager, PcToQvMsgWriteBlockPage(EqvProgrammingPage_Type::ppZONE, 0, 2, QByteArray(64, '\0'), true));
    Send(manager, PcToQvMsgWritingEnd());
    EXPECT_EQ(run.sim.WritingEnds(), (QList<int>{0, 2}));
}

// Actions with a wrong access code are refused and not in the list.
TEST(SimJournal, RealTimeActionsCarriedOut)
{
    SimRun run;
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    // With one attempt, the refused command is not resent.
    manager.SetNumAttempts(1);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.SendEnaDisabZoneCommand(false, "39472", 300, code, false));
    EXPECT_FALSE(manager.SendEnaDisabZoneCommand(true, "12345", 2, code, false));
    ASSERT_TRUE(manager.SendEnaDisabLoopDeviceCommand(true, "39472", 0, 17, 2, code, false));
    // Only the two accepted commands appear, in the order they were sent.
    EXPECT_EQ(run.sim.RealTimeActions(),
              (QList<SimAction>{{2, 2, QByteArray::fromHex("012C00")}, {1, 1, QByteArray::fromHex("001102")}}));
}
