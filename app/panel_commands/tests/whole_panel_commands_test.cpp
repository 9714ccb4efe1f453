// Global Read and Global Send around the whole-panel runs: busy flag, logo page, progress
// area, real time paused during a read and resumed after it, a send refused while real time
// runs, and the clean-up after every run.
#include "app/installation_view/installation_progress.h"
#include "app/panel_commands/whole_panel_commands.h"
#include "common/settings/qv_exception.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/recording_link.h"
#include "test_support/app/scripted_messages.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/test_operation_host.h"
#include "test_support/panel_model/panel_fixture.h"

#include <gtest/gtest.h>

namespace {
// Records each view callback of a whole-panel run as a word in calls, in the order the commands
// make them, so a test can compare the whole sequence joined by commas; the busy flag the tests
// read comes from the TestOperationHost base.
class RecordingHost : public TestOperationHost<IWholePanelHost>
{
public:
    using TestOperationHost::TestOperationHost;
    void ShowLogoPage() override { calls << QStringLiteral("logo"); }
    void AggiornaPulsanti() override { calls << QStringLiteral("buttons"); }
    void AggiornaTestoLoopSuAlbero() override { calls << QStringLiteral("tree captions"); }
    void CloseChannel() override { calls << QStringLiteral("close channel"); }

    QStringList calls;

private:
    // Calls the base first so host.busy still changes, then records the change; the tests rely on
    // busy being cleared again after every run, whether it failed or raised.
    void SetBusy(bool value) override
    {
        TestOperationHost::SetBusy(value);
        calls << (value ? QStringLiteral("busy") : QStringLiteral("not busy"));
    }
};

class WholePanelCommands : public ::testing::Test
{
protected:
    WholePanelCommands()
    {
        panel.CommunicatorPSTN()->Presence = Epresence_Type::prtNOT_PRESENT;
        panel.CommunicatorIP()->Presence = Epresence_Type::prtNOT_PRESENT;
        // Waits are recorded instead of taken, so a run ends at once and its pauses can be
        // checked, for example {2000, 1000} for a read with real time running; every question box
        // is answered Yes.
        commands.SetWait([this](int milliseconds) { waits << milliseconds; });
        messages.answer = MsgDlgBtn::Yes;
    }

    // Members are built in declaration order: progress comes before link and host, which keep it,
    // and panel, link and host come before commands, which takes all three.
    PanelTestServices services;
    PanelList installation;
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    TInstallationProgress progress;
    RecordingLink link{progress};
    ScriptedPoller poller;
    RecordingHost host{progress, poller};
    ScriptedMessages messages;
    QList<int> waits;
    TWholePanelCommands commands{panel, link, host, &services.langMngr()};
};
} // namespace

// With the poller running, a read pauses it, waits 2000 ms, runs, waits 1000 ms after Done and
// resumes it; the progress area is hidden again but keeps its last text.
TEST_F(WholePanelCommands, ReadPausesRealTimeAndResumesIt)
{
    poller.status = tsRUNNING;
    commands.actReadAllExecute();

    EXPECT_EQ(poller.commands.join(u','), u"PAUSE,RUN");
    EXPECT_EQ(waits, (QList<int>{2000, 1000}));
    EXPECT_EQ(host.calls.join(u','), u"logo,busy,buttons,tree captions,not busy,buttons");
    EXPECT_TRUE(link.calls.contains(u"ReadTabellaOraLegale close"));
    EXPECT_TRUE(progress.isHidden());
    EXPECT_EQ(progress.lblProgressInfo1->text(), u"Resuming Real Time..");
}

TEST_F(WholePanelCommands, FailedReadStillRestoresTheView)
{
    // The read of zone 3 times out and the run stops there, so no output is read; the poller was
    // not running, so it gets no command at all.
    link.failures[QStringLiteral("ReadZona 3")] = mmeTIMED_OUT;
    commands.actReadAllExecute();

    EXPECT_TRUE(poller.commands.isEmpty());
    EXPECT_FALSE(link.calls.contains(u"ReadUscita 1"));
    EXPECT_EQ(host.calls.join(u','), u"logo,busy,buttons,tree captions,not busy,buttons");
    EXPECT_FALSE(host.busy);
}

// A poller that ignores PAUSE ends the read before any link call. The exception's text is checked
// inside the catch and then rethrown so EXPECT_THROW still sees it. No RUN follows the failed
// pause, yet the view is restored.
TEST_F(WholePanelCommands, ThreadThatWillNotPauseEndsTheReadAndRaises)
{
    poller.status = tsRUNNING;
    poller.obeys = false;
    EXPECT_THROW(
        try { commands.actReadAllExecute(); } catch (const QvException& error) {
            EXPECT_EQ(error.text(), u"Unable to Pause real Time");
            throw;
        },
        QvException);
    EXPECT_TRUE(link.calls.isEmpty());
    EXPECT_EQ(host.calls.join(u','), u"logo,busy,buttons,tree captions,not busy,buttons");
    EXPECT_EQ(poller.commands.join(u','), u"PAUSE");
}

// A send while real time runs shows only an information box: neither the view nor the link is
// touched.
TEST_F(WholePanelCommands, SendIsRefusedWhileRealTimeRuns)
{
    poller.status = tsRUNNING;
    commands.tbtnDownloadAllClick();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgDlgType::Information);
    EXPECT_EQ(messages.shown[0].caption, u"Not allowed");
    EXPECT_EQ(messages.shown[0].message, u"This operation is not allowed when Real Time mode is active.");
    EXPECT_TRUE(link.calls.isEmpty());
    EXPECT_TRUE(host.calls.isEmpty());
}

// The channel is closed after the last link call, the writing end, and before the tree captions
// are refreshed; the second run shows the same close even when its first check fails.
TEST_F(WholePanelCommands, SendClosesTheChannelAtTheEnd)
{
    commands.tbtnDownloadAllClick();
    EXPECT_EQ(link.calls.back(), u"SendEndWriting");
    EXPECT_EQ(host.calls.join(u','), u"logo,busy,buttons,close channel,tree captions,not busy,buttons");

    host.calls.clear();
    link.calls.clear();
    link.failures[QStringLiteral("CheckPanelAndVersion")] = mmeTIMED_OUT;
    commands.tbtnDownloadAllClick();
    EXPECT_EQ(host.calls.join(u','), u"logo,busy,buttons,close channel,tree captions,not busy,buttons");
}

TEST_F(WholePanelCommands, NothingStartsWhileBusy)
{
    // A busy host turns both commands away before any view or link call.
    host.busy = true;
    commands.actReadAllExecute();
    commands.tbtnDownloadAllClick();
    EXPECT_TRUE(link.calls.isEmpty());
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(WholePanelCommands, AFailureRaisedMidRunStillRestoresTheViewAndRealTime)
{
    struct Case {
        const char* name;
        bool send;
        const char* raisesAt;
        const char* hostCalls;
        const char* pollerCommands;
    };
    const Case cases[] = {
        {"read", false, "ReadZona 2", "logo,busy,buttons,tree captions,not busy,buttons", "PAUSE,RUN"},
        {"send", true, "WriteZona 2", "logo,busy,buttons,close channel,tree captions,not busy,buttons", ""},
    };
    for (const Case& c : cases) {
        // Each case resets the recorders; the send runs with the poller idle, since a running one
        // would refuse it before any call.
        poller.status = c.send ? tsIDLING : tsRUNNING;
        poller.commands.clear();
        host.calls.clear();
        link.calls.clear();
        // The link raises at this call, so it must be the last one recorded.
        link.raisesAt = QString::fromLatin1(c.raisesAt);
        // The read shows what its run raised itself; the send passes it on to the view.
        bool raised = false;
        try {
            c.send ? commands.tbtnDownloadAllClick() : commands.actReadAllExecute();
        } catch (const QvException&) {
            raised = true;
        }
        // Only the send lets the exception out. Both runs restore the view, clear busy and hide
        // the progress area, and the read still resumes real time.
        EXPECT_EQ(raised, c.send) << c.name;
        EXPECT_EQ(link.calls.constLast(), QString::fromLatin1(c.raisesAt)) << c.name;
        EXPECT_EQ(host.calls.join(u','), QString::fromLatin1(c.hostCalls)) << c.name;
        EXPECT_EQ(poller.commands.join(u','), QString::fromLatin1(c.pollerCommands)) << c.name;
        EXPECT_FALSE(host.busy) << c.name;
        EXPECT_TRUE(progress.isHidden()) << c.name;
    }
}
