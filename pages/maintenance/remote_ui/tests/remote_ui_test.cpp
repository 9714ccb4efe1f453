// The remote keypad area with real widgets: the lamps as a function of the panel's status,
// its slaves and the poll errors; the keypad's states; a command run against the simulated
// panel with real time paused around it.
#include "app/page_framework/page_host.h"
#include "pages/maintenance/remote_ui/frame_remote_ui.h"
#include "pages/maintenance/remote_ui/status_lamps.h"
#include "pages/maintenance/remote_ui/status_lamps_box.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_operation_host.h"
#include "test_support/panel_model/panel_fixture.h"
#include "app/installation_view/installation_progress.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum E_RTSts_Type;

namespace {
// Collects the lamp texts in order, either all of them or only the lit ones, so each case can
// compare rows as string lists.
QStringList Texts(const std::vector<SStatusLamp>& lamps, bool litOnly)
{
    QStringList texts;
    for (const SStatusLamp& lamp : lamps) {
        if (!litOnly || lamp.lit)
            texts << QLatin1StringView(lamp.text);
    }
    return texts;
}

// One row of the table test. shownRight is every right text in order; litLeft and litRight hold
// only the lit texts.
struct LampCase {
    const char* name;
    S_RTStsSet_Type status;
    bool slaves;
    bool failing;
    QStringList litLeft;
    QStringList shownRight;
    QStringList litRight;
};

TEST(StatusLamps, FollowTheStatusTheSlavesAndThePollErrors)
{
    // Zone walk test lights the left "Walk test" row, while the walk-test event lights the right
    // "Net Walk Test" row only when slaves are present. Only the slaves case sets failing, to
    // check connectionLost.
    const LampCase cases[] = {
        {"quiet master", {}, false, false, {}, {u"Day Mode"_s}, {}},
        {"alarm, fault, day mode", {rtsALARM, rtsFAULT, rtsDAY_MODE_ON}, false, false, {u"Alarm"_s, u"Fault"_s},
         {u"Day Mode"_s}, {u"Day Mode"_s}},
        {"network states hidden without slaves", {rtsNETWORK_ALARM, rtsWALK_TEST_EVENT}, false, false, {}, {u"Day Mode"_s}, {}},
        {"network with slaves",
         {rtsNETWORK_ALARM, rtsNETWORK_FAULT, rtsZONE_IN_WALK_TEST, rtsWALK_TEST_EVENT},
         true,
         true,
         {u"Walk test"_s},
         {u"Net Alarm"_s, u"Net Delay to Alarm"_s, u"Net Warning"_s, u"Net Fault"_s, u"Net Walk Test"_s, u"Day Mode"_s},
         {u"Net Alarm"_s, u"Net Fault"_s, u"Net Walk Test"_s}},
        {"the rest of the left column", {rtsPREALARM, rtsWARNING, rtsDISABLED_PARTS}, false, false,
         {u"Delay to Alarm"_s, u"Warning"_s, u"Disabled Parts"_s}, {u"Day Mode"_s}, {}},
    };
    for (const LampCase& c : cases) {
        const SStatusLamps lamps = StatusLamps(c.status, c.slaves, c.failing);
        EXPECT_EQ(Texts(lamps.left, false).size(), 6) << c.name;
        EXPECT_EQ(Texts(lamps.left, true), c.litLeft) << c.name;
        EXPECT_EQ(Texts(lamps.right, false), c.shownRight) << c.name;
        // rightFirstRow plus the number of right rows is 6 in every case, so Day Mode always lands
        // on the last row.
        EXPECT_EQ(lamps.rightFirstRow + static_cast<int>(lamps.right.size()), 6) << c.name;
        EXPECT_EQ(Texts(lamps.right, true), c.litRight) << c.name;
        EXPECT_EQ(lamps.connectionLost, c.failing) << c.name;
    }
    // With slaves on, right[0] is Net Alarm. Only the first row of each column carries the alarm
    // flag.
    const SStatusLamps alarm = StatusLamps({rtsALARM, rtsNETWORK_ALARM}, true, false);
    EXPECT_TRUE(alarm.left[0].alarm && alarm.right[0].alarm);
    EXPECT_FALSE(alarm.left[1].alarm || alarm.right[1].alarm);
}

TEST(StatusLampsBox, AtItsNarrowestEveryLampTextFitsItsColumn)
{
    PanelTestServices services;
    TStatusLampsBox box;
    // A null panel with an empty linkFailing still sets the minimum width, and that width is all
    // this test reads.
    box.Link(nullptr, {}, &services.langMngr());
    const int width = box.minimumWidth();
    QFont font = box.font();
    font.setPointSize(9);
    const QFontMetrics metrics(font);
    const SStatusLamps every = StatusLamps({}, true, false);
    // Each text from 22 px right of its lamp to the column's end (design offsets).
    for (const SStatusLamp& lamp : every.left)
        EXPECT_LE(metrics.horizontalAdvance(QLatin1StringView(lamp.text)), width / 2 - 15 - 22) << lamp.text;
    for (const SStatusLamp& lamp : every.right)
        EXPECT_LE(metrics.horizontalAdvance(QLatin1StringView(lamp.text)), width - 15 - (width / 2 - 10 + 22)) << lamp.text;
}

// The view's side for the keypad: the busy flag, a scripted polling thread that notes how many
// keypad commands the panel had taken when each thread command came, and the simulated
// panel's message manager.
class KeypadHost : public TestOperationHost<IPageHost>
{
public:
    // The poller starts out running and keeps the simulator, so a command can pause it and read
    // the simulator's log.
    KeypadHost(TQVPanel& panel, const PanelSimFixture& sim) : TestOperationHost(progress, poller), panel_(panel)
    {
        poller.status = tsRUNNING;
        poller.sim = &sim;
    }
    TQVMessageManager& Manager() override { return MessageManagerOf(panel_); }
    void ShowErrorMessageDialog(EmmErrorCode errorCode) override { errors << errorCode; }
    void AggiornaTestoLoopSuAlbero() override {}
    void AggiornaTestoNomePannello() override {}
    void ShowInstallationName(const QString&) override {}
    const TlanguageMngr* Language() const override { return nullptr; }

    struct JournalPoller : ScriptedPoller {
        bool SetCommand(E_ThreadCommand command) override
        {
            const bool taken = ScriptedPoller::SetCommand(command);
            // Each entry records how many keypad commands the simulator had logged when the thread
            // command came. "PAUSE after 0" followed by "RUN after 1" shows the keypad command
            // arrived while real time was paused.
            journal << commands.last() + u" after "_s + QString::number(sim->CountLog(u"keypad key"_s));
            return taken;
        }
        const PanelSimFixture* sim = nullptr;
        QStringList journal;
    };

    TInstallationProgress progress;
    JournalPoller poller;
    QList<EmmErrorCode> errors;

private:
    TQVPanel& panel_;
};

class RemoteUi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The simulated panel must be running before the frame links to it; a failed start ends
        // the test here.
        ASSERT_TRUE(panels.sim().Started());
        frame.LinkHost(&host);
        frame.LinkPanel(panel.get(), nullptr);
        frame.CaricaLingua();
    }

    void Type(const QString& digits)
    {
        for (const QChar digit : digits)
            frame.btnDigits[digit.digitValue()]->click();
    }
    QList<bool> ButtonsEnabled() const
    {
        QList<bool> enabled;
        for (auto* button : {frame.tbtnSilence, frame.tbtnInvestigate, frame.tbtnSilenceBuzzer, frame.tbtnReset, frame.tbtnEvacuate})
            enabled << button->isEnabled();
        return enabled;
    }

    PanelTestServices services;
    // The simulator takes "12345" as the user code; the refusal test types 99999 instead.
    SimPanels panels{{u"--user-code"_s, u"12345"_s}};
    std::unique_ptr<TQVPanel> panel = panels.NewPanel();
    ScriptedDialogs dialogs;
    // host is declared after panel and panels, which it references. frame comes last, so it is
    // destroyed before the host and panel it links to.
    KeypadHost host{*panel, panels.sim()};
    TFrameRemoteUi frame;
};

TEST_F(RemoteUi, EachCommandShowsItsHintAsATipWithItsTitle)
{
    // The tool tip holds the bold title and the hint as markup, with no "|" left over. The status
    // tip holds the hint alone.
    EXPECT_FALSE(frame.tbtnReset->toolTip().contains(u'|')) << frame.tbtnReset->toolTip().toStdString();
    EXPECT_TRUE(frame.tbtnReset->toolTip().contains(u"<b>Panel Reset</b><br>Reset the panel"_s));
    EXPECT_EQ(frame.tbtnReset->statusTip(), u"Reset the panel"_s);
    EXPECT_EQ(frame.tbtnEvacuate->statusTip(), u"Perform a panel evacuation"_s);
}

TEST_F(RemoteUi, ResetWithTheCodePausesSendsCommandFourAndResumes)
{
    frame.tbtnReset->click();
    // Only the chosen button, Reset, the fourth, stays enabled while the keypad is open, and the
    // keypad replaces the lamps.
    EXPECT_EQ(ButtonsEnabled(), (QList<bool>{false, false, false, true, false}));
    EXPECT_TRUE(frame.pnlKeypad->isVisibleTo(&frame));
    EXPECT_FALSE(frame.pbxRtStatus->isVisibleTo(&frame));
    Type(u"123456"_s);
    // The code field takes at most five digits.
    EXPECT_EQ(frame.ePwd->text(), u"12345"_s);  // the sixth digit is ignored
    frame.btnOK->click();

    // The keypad command reached the panel once, between the pause and the resume.
    EXPECT_EQ(host.poller.journal, (QStringList{u"PAUSE after 0"_s, u"RUN after 1"_s}));
    EXPECT_EQ(panels.sim().CountLog(u"keypad key 4"_s), 1);  // taken: the code was the user's
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(ButtonsEnabled(), (QList<bool>{true, true, true, true, true}));
    EXPECT_FALSE(frame.pnlKeypad->isVisibleTo(&frame));
    EXPECT_EQ(frame.rtCmdActive, 0);
    // The host went busy for the command and was released afterwards.
    EXPECT_EQ(host.busyChanges, (QList<bool>{true, false}));
}

TEST_F(RemoteUi, EnterInTheCodeFieldActsAsOk)
{
    frame.tbtnSilence->click();
    Type(u"12345"_s);
    // Return in the code field sends the command as OK does. Silence arrives as keypad command 1.
    QTest::keyClick(frame.ePwd, Qt::Key_Return);
    EXPECT_EQ(panels.sim().CountLog(u"keypad key 1"_s), 1);
    EXPECT_EQ(host.poller.commands, (QStringList{u"PAUSE"_s, u"RUN"_s}));
}

// The panel refuses an unknown code: the host shows one error, no keypad command is logged, and
// real time still resumes.
TEST_F(RemoteUi, ARejectedCodeShowsTheErrorAndStillResumes)
{
    frame.tbtnEvacuate->click();
    Type(u"99999"_s);
    frame.btnOK->click();
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_EQ(panels.sim().CountLog(u"keypad key"_s), 0);
    EXPECT_EQ(host.poller.commands, (QStringList{u"PAUSE"_s, u"RUN"_s}));
}

// Escape closes the keypad without sending anything. OK with an empty code also closes it and
// sends nothing, not even a pause.
TEST_F(RemoteUi, EscapeAndAnEmptyCodeSendNothing)
{
    frame.tbtnReset->click();
    Type(u"12"_s);
    frame.btnESC->click();
    EXPECT_EQ(ButtonsEnabled(), (QList<bool>{true, true, true, true, true}));
    EXPECT_TRUE(frame.pbxRtStatus->isVisibleTo(&frame));
    frame.tbtnReset->click();
    frame.btnOK->click();
    EXPECT_FALSE(frame.pnlKeypad->isVisibleTo(&frame));
    EXPECT_EQ(host.poller.commands, QStringList());
    EXPECT_EQ(panels.sim().CountRequests(u"KEYBOARD_COMMAND_SIMULATE"_s), 0);
}

// When the poller will not pause, no keypad command is sent and no RUN follows. A message is
// shown, the keypad closes and the host is no longer busy.
TEST_F(RemoteUi, AFailedPauseSendsNothingResumesNothingAndIsShown)
{
    host.poller.obeys = false;
    frame.tbtnReset->click();
    Type(u"12345"_s);
    frame.btnOK->click();
    EXPECT_EQ(host.poller.commands, QStringList{u"PAUSE"_s});
    EXPECT_EQ(panels.sim().CountRequests(u"KEYBOARD_COMMAND_SIMULATE"_s), 0);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains(u"Unable to pause real time thread"_s)) << dialogs.Messages()[0].toStdString();
    EXPECT_FALSE(frame.pnlKeypad->isVisibleTo(&frame));
    EXPECT_FALSE(host.busy);
}

// While the host is busy, OK leaves the keypad open and sends no thread command.
TEST_F(RemoteUi, OkWhileBusyDoesNothing)
{
    host.busy = true;
    frame.tbtnReset->click();
    Type(u"12345"_s);
    frame.btnOK->click();
    EXPECT_TRUE(frame.pnlKeypad->isVisibleTo(&frame));
    EXPECT_EQ(host.poller.commands, QStringList());
}

// With a dead polling thread, OK closes the keypad and makes no request to the panel.
TEST_F(RemoteUi, OkWithADeadThreadSendsNothing)
{
    host.poller.status = tsDEAD;
    frame.tbtnReset->click();
    Type(u"12345"_s);
    frame.btnOK->click();
    EXPECT_FALSE(frame.pnlKeypad->isVisibleTo(&frame));
    EXPECT_EQ(panels.sim().CountRequests(u"KEYBOARD_COMMAND_SIMULATE"_s), 0);
}

TEST_F(RemoteUi, DataToFormLetsNoPendingEventRun)
{
    // The view frees this frame on a panel tab change; an event run inside DataToForm could
    // free the frame under its own call.
    bool ran = false;
    // The call is posted before DataToForm, so it is still pending afterwards if DataToForm runs
    // no events; processEvents then runs it.
    QMetaObject::invokeMethod(&frame, [&ran] { ran = true; }, Qt::QueuedConnection);
    frame.DataToForm();
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}
} // namespace
