// Real-time monitoring over a scripted polling thread: switching on and off at the user's
// request with its checks, the refresh at half the poll period (log grid, alarm sounds,
// connection icon) and the failures of the thread and the player.
#include "app/installation_view/installation_progress.h"
#include "app/real_time/real_time_log_grid.h"
#include "app/real_time/real_time_monitor.h"
#include "app/real_time/real_time_poller.h"
#include "common/generic_model/log_entry.h"
#include "common/settings/qv_exception.h"
#include "panel_link/message_manager/mm_error_code.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_messages.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/test_operation_host.h"
#include "test_support/panel_model/log_texts_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Answers the monitor's checks from its public fields and records what the monitor tells it.
class ScriptedHost : public TestOperationHost<IRealTimeHost>
{
public:
    using TestOperationHost::TestOperationHost;
    int ActiveRealTimeConnections() const override { return activeConnections; }
    // The check passes only when checkError is mmeNONE, and it hands that code back either way.
    bool CheckPanelAndVersion(EmmErrorCode& errorCode) override
    {
        errorCode = checkError;
        return checkError == mmeNONE;
    }
    void ShowErrorMessageDialog(EmmErrorCode errorCode) override { errors << errorCode; }
    // The thread's state when the shown page stored its edits.
    void StoreShownPage() override { storedWhile << Poller().ThreadStatus(); }
    // Records each switch, in order.
    void RealTimeSwitched(bool on) override { switched << on; }

    int activeConnections = 0;
    EmmErrorCode checkError = mmeNONE;
    QList<int> errors;
    QList<bool> switched;
    QList<E_ThreadStatus> storedWhile;
};

class RealTimeMonitor : public ::testing::Test
{
protected:
    // Creates all five user-mode sound files empty so that none is missing. The reminder is
    // answered with OK unless a test changes it.
    RealTimeMonitor()
    {
        SuserModeSounds& sounds = installation.userModeSettings.Sounds;
        const std::pair<QString*, const char*> files[] = {{&sounds.ConnectionLost, "lost.wav"}, {&sounds.Alarm, "alarm.wav"},
                                                          {&sounds.PreAlarm, "prealarm.wav"}, {&sounds.Warning, "warning.wav"},
                                                          {&sounds.Fault, "fault.wav"}};
        for (const auto& [path, name] : files) {
            *path = dir.filePath(QString::fromLatin1(name));
            QFile(*path).open(QIODevice::WriteOnly);
        }
        messages.answer = MsgDlgBtn::OK;
    }

    // Inserts count entries with position 1 at index 0, each stamped at the minute of its
    // position.
    void FillLog(int count)
    {
        for (int position = count; position >= 1; --position)
            panel.RtLog().Insert(0, std::make_unique<TLogEntry>(
                                        QString(), nullptr, position, LogRecord(32, {62, 254, 0, 8, 1, 0, 0, 0, position, 1, 6, 5, 24})));
    }

    PanelTestServices services;
    QTemporaryDir dir;
    PanelList installation;
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    ScriptedPoller poller;
    ScriptedHost host{progress, poller};
    TRealTimeLogGrid grid;
    FakeAudioPlayer player;
    TInstallationProgress progress;
    ScriptedMessages messages;
    // The monitor is declared last so that every member it links to is constructed first.
    TRealTimeMonitor monitor{panel, poller, installation, host, grid, player, progress, &services.langMngr()};
};
} // namespace

TEST_F(RealTimeMonitor, SwitchingOnChecksTheUserAndRefreshesAtHalfThePollPeriod)
{
    // A 100 ms period should give a 50 ms refresh interval.
    poller.period = 100;
    // A status set beforehand is cleared by switching on.
    panel.RtStatus().SetStatus({E_RTSts_Type::rtsFAULT});

    EXPECT_TRUE(monitor.Switch(true));
    EXPECT_EQ(poller.commands, QStringList{QStringLiteral("RUN")});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgDlgType::Information);
    EXPECT_EQ(messages.shown[0].caption, u"Information");
    EXPECT_EQ(messages.shown[0].message,
              u"Be sure to update the console to the latest panel configuration, \nbefore entering real-time mode");
    ASSERT_EQ(messages.shown[0].buttons.size(), 2);
    EXPECT_TRUE(messages.shown[0].buttons[1].caption.isEmpty());  // OK and Cancel keep their own captions
    EXPECT_TRUE(panel.RtStatus().Status().IsEmpty());
    // Busy is set for the start and cleared after it.
    EXPECT_EQ(host.busyChanges, (QList<bool>{true, false}));
    EXPECT_EQ(host.switched, QList<bool>{true});
    // Before the thread runs: a page stores nothing while real time runs.
    EXPECT_EQ(host.storedWhile, QList<E_ThreadStatus>{tsIDLING});
    EXPECT_TRUE(monitor.RefreshTimer().isActive());
    EXPECT_EQ(monitor.RefreshTimer().interval(), 50);

    // The timer drives the refresh: the icon blinks.
    const int phase = monitor.BlinkPhase();
    // Waits up to 60 s for the timer-driven refresh to flip the blink phase.
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.BlinkPhase() != phase; }, 60000));

    // Switching off returns false, sends PAUSE and stops the timer.
    EXPECT_FALSE(monitor.Switch(false));
    EXPECT_EQ(poller.commands, (QStringList{QStringLiteral("RUN"), QStringLiteral("PAUSE")}));
    EXPECT_FALSE(monitor.RefreshTimer().isActive());
    EXPECT_EQ(host.switched, (QList<bool>{true, false}));
    EXPECT_EQ(host.storedWhile.size(), 1) << "switching off stores nothing";
}

TEST_F(RealTimeMonitor, DefaultPeriodRefreshesEveryTwoAndAHalfSeconds)
{
    monitor.Switch(true);
    // The refresh interval when no period has been set.
    EXPECT_EQ(monitor.RefreshTimer().interval(), 2500);
}

TEST_F(RealTimeMonitor, RefusedStartsLeaveRealTimeOff)
{
    struct Case {
        const char* name;
        EmmErrorCode checkError;
        int activeConnections;
        MsgDlgBtn reminderAnswer;
        const char* message;
    };
    // A failed panel check shows only the error dialog with its code. One connection already
    // active shows the limit message, and a cancelled reminder leaves just the reminder. None of
    // these sends a command or sets busy.
    const Case cases[] = {
        {"panel check", mmeWRONG_PANEL_TYPE, 0, MsgDlgBtn::OK, ""},
        {"one connection", mmeNONE, 1, MsgDlgBtn::OK, "Maximum number of active real time connection already reached."},
        {"cancelled", mmeNONE, 0, MsgDlgBtn::Cancel,
         "Be sure to update the console to the latest panel configuration, \nbefore entering real-time mode"},
    };
    for (const Case& c : cases) {
        // The same host and monitor serve every case, so each field is reset here.
        host.checkError = c.checkError;
        host.activeConnections = c.activeConnections;
        host.errors.clear();
        messages.shown.clear();
        messages.answer = c.reminderAnswer;
        EXPECT_FALSE(monitor.Switch(true)) << c.name;
        EXPECT_TRUE(poller.commands.isEmpty()) << c.name;
        EXPECT_TRUE(host.busyChanges.isEmpty()) << c.name;
        EXPECT_FALSE(monitor.RefreshTimer().isActive()) << c.name;
        EXPECT_EQ(host.errors.size(), c.checkError == mmeNONE ? 0 : 1) << c.name;
        // value(0, mmeNONE) gives mmeNONE for an empty list, so one check covers both outcomes.
        EXPECT_EQ(host.errors.value(0, mmeNONE), c.checkError) << c.name;
        // An empty message means that no dialog is expected.
        if (*c.message != '\0') {
            ASSERT_EQ(messages.shown.size(), 1u) << c.name;
            EXPECT_EQ(messages.shown[0].message, QString::fromLatin1(c.message)) << c.name;
        } else {
            EXPECT_TRUE(messages.shown.empty()) << c.name;
        }
    }
    EXPECT_EQ(progress.Maximum(), 100);  // the failed check leaves the bar at 100 steps
}

TEST_F(RealTimeMonitor, TheUsersRequestDecidesTheCommand)
{
    struct Case {
        E_ThreadStatus found;
        bool asked;
        const char* commands;
        bool on;
    };
    // Asking for on from idle or dead sends RUN. Asking for on while already running sends nothing
    // and stays on. Asking for off while running sends PAUSE, and asking for off while idle sends
    // nothing and stays off.
    const Case cases[] = {
        {tsIDLING, true, "RUN", true},
        {tsDEAD, true, "RUN", true},
        {tsRUNNING, true, "", true},  // already polling: it goes on (the thread's state would have paused it)
        {tsRUNNING, false, "PAUSE", false},
        {tsIDLING, false, "", false},
    };
    for (const Case& c : cases) {
        poller.status = c.found;
        poller.commands.clear();
        EXPECT_EQ(monitor.Switch(c.asked), c.on) << c.found << " " << c.asked;
        EXPECT_EQ(poller.commands.join(u','), QString::fromLatin1(c.commands)) << c.found << " " << c.asked;
        // The refresh timer runs exactly when real time ends up on.
        EXPECT_EQ(monitor.RefreshTimer().isActive(), c.on);
    }
}

TEST_F(RealTimeMonitor, ThreadThatRefusesRaisesAfterClearingBusy)
{
    // A thread that ignores commands stays idle or initialising.
    for (const E_ThreadStatus status : {tsIDLING, tsINITIALISING}) {
        poller.status = status;
        poller.obeys = false;
        host.busyChanges.clear();
        EXPECT_THROW(
            try { monitor.Switch(true); } catch (const QvException& error) {
                EXPECT_EQ(error.text(), u"Unable to perform the operation");
                throw;
            },
            QvException);
        // Busy is cleared even though the switch throws.
        EXPECT_EQ(host.busyChanges, (QList<bool>{true, false}));
        EXPECT_FALSE(monitor.IsOn());
    }
}

TEST_F(RealTimeMonitor, CommandLineStartsWithoutChecks)
{
    // Either of these would stop a checked start.
    host.activeConnections = 1;
    host.checkError = mmeTIMED_OUT;
    // A false second argument skips the connection limit, the panel check and the reminder.
    EXPECT_TRUE(monitor.Switch(true, false));
    EXPECT_EQ(poller.commands.join(u','), u"RUN");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(RealTimeMonitor, NothingHappensWhileBusy)
{
    host.busy = true;
    // While busy, the switch does nothing at all: no dialog and no command.
    EXPECT_FALSE(monitor.Switch(true));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(poller.commands.isEmpty());
}

TEST_F(RealTimeMonitor, UserModeWarnsOfMissingSoundFilesWhenSwitchedOn)
{
    installation.mode = EWorkingMode::wmUSER_MODE;
    installation.userModeSettings.Sounds.Fault = dir.filePath(QStringLiteral("missing.wav"));
    EXPECT_TRUE(monitor.Switch(true));
    // The reminder comes first and the missing-file warning second.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].caption, u"Warning");
    EXPECT_EQ(messages.shown[1].message, u"At least one User Mode audio file is missing.\nCheck the audio files in User Mode Page.");
}

TEST_F(RealTimeMonitor, RefreshFillsTheGridPlaysTheSoundAndBlinksTheIcon)
{
    monitor.Switch(true);
    installation.mode = EWorkingMode::wmUSER_MODE;
    FillLog(12);
    panel.RtStatus().SetStatus({E_RTSts_Type::rtsALARM, E_RTSts_Type::rtsFAULT});
    const int phase = monitor.BlinkPhase();

    monitor.Refresh();
    // Twelve entries still give eight rows.
    EXPECT_EQ(grid.model()->rowCount(), 8);
    // Alarm outranks fault, so the alarm file is the one opened.
    EXPECT_EQ(player.FileName(), installation.userModeSettings.Sounds.Alarm);
    EXPECT_EQ(monitor.UserModePlayingSound(), E_RTSts_Type::rtsALARM);
    // Each refresh flips the phase: the first gives 66 + (1 − phase), and the next gives 66 +
    // phase again.
    EXPECT_EQ(monitor.ConnectionImage(), 66 + (1 - phase));
    monitor.Refresh();
    EXPECT_EQ(monitor.ConnectionImage(), 66 + phase);

    monitor.SetSoundsMuted(true);
    monitor.Refresh();
    // Muting stops the player, and nothing counts as playing.
    EXPECT_EQ(monitor.UserModePlayingSound(), E_RTSts_Type::rtsNOT_SCANNED);
    EXPECT_FALSE(player.IsPlaying());

    // While busy only the icon moves on.
    host.busy = true;
    panel.RtLog().Clear();
    FillLog(3);
    monitor.Refresh();
    // The grid keeps its eight rows although the log now holds three.
    EXPECT_EQ(grid.model()->rowCount(), 8);
}

TEST_F(RealTimeMonitor, PlayerFailureShowsInTheProgressArea)
{
    monitor.Switch(true);
    installation.mode = EWorkingMode::wmUSER_MODE;
    panel.RtStatus().SetStatus({E_RTSts_Type::rtsALARM});
    // The failing start is reported through the progress area, which is shown with both texts.
    player.failStart = true;
    monitor.Refresh();
    EXPECT_FALSE(progress.isHidden());
    EXPECT_EQ(progress.lblProgressInfo1->text(), u"Unable to play sound");
    EXPECT_EQ(progress.lblProgressInfo2->text(), u"Please ensure to have speakers connected");
}

TEST(RealTimeMonitorIcon, PictureByThreadStateAndLink)
{
    struct Case {
        E_ThreadStatus status;
        bool linkFailing;
        int phase;
        int image;
    };
    // Idle gives 68 and dead gives 69. Running alternates between 66 and 67 by phase, a failing
    // link while running gives 40, and initialising gives -1.
    const Case cases[] = {
        {tsIDLING, false, 0, 68}, {tsRUNNING, false, 0, 66}, {tsRUNNING, false, 1, 67}, {tsRUNNING, true, 1, 40},
        {tsDEAD, false, 0, 69},   {tsINITIALISING, false, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRealTimeMonitor::ConnectionImage(c.status, c.linkFailing, c.phase), c.image) << c.status;
}
