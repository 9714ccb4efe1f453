// The one frame of every panel command: refused while another command holds the busy flag;
// otherwise the flag, the progress area and a paused real time are all given back on every
// way out, a raised failure included.
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/panel_operation.h"
#include "common/settings/qv_exception.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/test_operation_host.h"

#include <gtest/gtest.h>

namespace {
class PanelOperation : public ::testing::Test
{
protected:
    TInstallationProgress progress;
    ScriptedPoller poller;
    TestOperationHost<IPanelOperationHost> host{progress, poller};
};

// One way of leaving a command: whether real time was running when it began, and whether the
// command raises a failure.
struct WayOut {
    const char* name;
    bool realTimeRuns;
    bool raises;
};

// The four rows cover every pairing of the two flags, so each way out is checked both with and
// without a pause to give back.
const WayOut kWaysOut[] = {
    {"straight", false, false},
    {"raised", false, true},
    {"straight-paused", true, false},
    {"raised-paused", true, true},
};
} // namespace

TEST_F(PanelOperation, NothingIsTakenWhileAnotherCommandIsBusy)
{
    // Set before the operation is made, as if another command already held the flag.
    host.busy = true;
    {
        TPanelOperation operation(host, 3);
        EXPECT_FALSE(operation.Acquired());
    }
    EXPECT_TRUE(host.busy);
    // An empty list shows that the refused operation neither set the flag nor cleared it on the
    // way out.
    EXPECT_TRUE(host.busyChanges.isEmpty());
    EXPECT_TRUE(progress.isHidden());
}

TEST_F(PanelOperation, EveryWayOutGivesBackTheFlagTheProgressAreaAndRealTime)
{
    for (const WayOut& way : kWaysOut) {
        // The fixture is shared by every pass of the loop, so the poller and the recorded flag
        // changes are reset for each way out.
        poller.status = way.realTimeRuns ? tsRUNNING : tsIDLING;
        poller.commands.clear();
        host.busyChanges.clear();
        // Inside a lambda, a failing ASSERT ends only this one case, and EXPECT_THROW can wrap the
        // raise while the operation's destructor runs during unwinding.
        const auto command = [&] {
            TPanelOperation operation(host, 2);
            ASSERT_TRUE(operation.Acquired());
            EXPECT_TRUE(host.busy);
            EXPECT_FALSE(progress.isHidden());
            EXPECT_EQ(progress.Maximum(), 2);
            // Pausing succeeds even when real time is idle; PausedRealTime then tells whether a
            // pause was actually sent.
            ASSERT_TRUE(operation.PauseRealTime());
            EXPECT_EQ(operation.PausedRealTime(), way.realTimeRuns);
            operation.Step(QStringLiteral("bold"), QStringLiteral("normal"));
            // One step out of a maximum of 2 moves the area to position 1.
            EXPECT_EQ(progress.Position(), 1);
            if (way.raises)
                throw QvException(QStringLiteral("injected failure"));
        };
        if (way.raises)
            EXPECT_THROW(command(), QvException) << way.name;
        else
            command();
        // Exactly one set and one clear, whichever way the command left.
        EXPECT_EQ(host.busyChanges, (QList<bool>{true, false})) << way.name;
        EXPECT_TRUE(progress.isHidden()) << way.name;
        // A running thread gets PAUSE and then RUN; an idle one gets no command at all.
        EXPECT_EQ(poller.commands.join(u','), way.realTimeRuns ? u"PAUSE,RUN" : u"") << way.name;
        EXPECT_EQ(poller.status, way.realTimeRuns ? tsRUNNING : tsIDLING) << way.name;
    }
}

TEST_F(PanelOperation, AThreadThatWillNotPauseIsNotResumed)
{
    poller.status = tsRUNNING;
    // The poller records the PAUSE command but its status stays running.
    poller.obeys = false;
    {
        TPanelOperation operation(host, 1);
        EXPECT_FALSE(operation.PauseRealTime());
        EXPECT_FALSE(operation.PausedRealTime());
    }
    // Only the PAUSE: a pause that did not take is never followed by RUN.
    EXPECT_EQ(poller.commands.join(u','), u"PAUSE");
    EXPECT_FALSE(host.busy);
}

TEST_F(PanelOperation, RealTimeResumedEarlyIsNotResumedAgainAndNoStepsLeaveTheAreaAlone)
{
    poller.status = tsRUNNING;
    {
        // A negative step count leaves the progress area hidden.
        TPanelOperation operation(host, -1);
        EXPECT_TRUE(progress.isHidden());
        ASSERT_TRUE(operation.PauseRealTime());
        operation.ResumeRealTime();
        EXPECT_EQ(poller.status, tsRUNNING);
    }
    // One RUN only: after the early resume, the destructor does not send a second one.
    EXPECT_EQ(poller.commands.join(u','), u"PAUSE,RUN");
    EXPECT_FALSE(host.busy);
}
