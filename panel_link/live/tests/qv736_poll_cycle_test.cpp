// The second family's poll cycle against the simulated panel: which requests one cycle makes
// and where a failure ends it.
#include "panel_link/live/qv736_poll_cycle.h"
#include "test_support/panel_link/message_manager_fixture.h"

#include <gtest/gtest.h>

namespace {
const QStringList kCycleRequests{QStringLiteral("RT_PANEL"), QStringLiteral("RT_ZONE"), QStringLiteral("RT_LOOP"),
                                 QStringLiteral("READ_LOG")};

int CycleRequests(const PanelSimFixture& sim)
{
    int count = 0;
    for (const QString& name : kCycleRequests)
        count += sim.CountRequests(name);
    return count;
}
} // namespace

// 32 zones and one logic loop: 9 requests, 10 when the firmware reports the enablings.
TEST(Qv736PollCycle, RequestsOfOneCycle)
{
    struct Case {
        const char* firmware;
        int requests;
    };
    for (const Case& c : {Case{"1.0.31", 9}, Case{"1.0.32", 10}, Case{"1.10", 10}}) {
        SCOPED_TRACE(c.firmware);
        SimRun run({QStringLiteral("--log-records"), QStringLiteral("3")});
        run.panel.firmware[EMcuId_Type::mfMAIN_CTRL] = TVersionNumber(QString::fromLatin1(c.firmware));
        ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
        EXPECT_EQ(RTThreadSend(manager, run.panel), mmeNONE);
        EXPECT_EQ(CycleRequests(run.sim), c.requests);
        EXPECT_EQ(run.panel.rtLog.size(), 3u);
        EXPECT_TRUE(run.channel->isOpen());
    }
}

// Two loops and 100 zones: two zone blocks, each loop datum asked for both loops, in order.
TEST(Qv736PollCycle, ZoneBlocksAndLoopsInOrder)
{
    SimRun run;
    run.panel.numZones = 100;
    run.panel.numLogicLoops = 2;
    ManagerUnderTest& manager = run.Manager(SimLink::Serial);
    EXPECT_EQ(RTThreadSend(manager, run.panel), mmeNONE);
    ASSERT_EQ(run.panel.zoneStatus.size(), 2u);
    EXPECT_EQ(run.panel.zoneStatus[1].first, 1);
    ASSERT_EQ(run.panel.loopStatus.size(), 14u);
    const EqvRtLoopStsParam_Type order[] = {
        EqvRtLoopStsParam_Type::rtlscSTATO_DISPOSITIVO, EqvRtLoopStsParam_Type::rtlscSTATO_ATTIVAZIONE_CANALI_INOUT,
        EqvRtLoopStsParam_Type::rtlscINP1,              EqvRtLoopStsParam_Type::rtlscINP2,
        EqvRtLoopStsParam_Type::rtlscINP3,              EqvRtLoopStsParam_Type::rtlscINP4,
        EqvRtLoopStsParam_Type::rtlscSTATO_ABILITAZIONE_DISPOSITIVO};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(std::get<0>(run.panel.loopStatus[i]), order[i / 2]);
        EXPECT_EQ(std::get<1>(run.panel.loopStatus[i]), i % 2);
    }
}

// The first request that fails ends the cycle with its code.
TEST(Qv736PollCycle, FailureEndsTheCycle)
{
    SimRun run({QStringLiteral("--mode"), QStringLiteral("ErrorReply:19@0xBE16")});
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    EXPECT_EQ(RTThreadSend(manager, run.panel), mmeERROR_MESSAGE_RECEIVED);
    EXPECT_EQ(CycleRequests(run.sim), 2);
    EXPECT_TRUE(run.panel.loopStatus.empty());
}
