// Enabling and disabling a zone from the live grid against the simulated panel: the level-2
// code asked on the keypad, real time paused around exactly one real-time action naming the
// zone, and nothing sent when the keypad is cancelled, the pause refused (real time then goes
// on) or the zone is not one of the panel's.
#include "app/real_time/form_pwd_keypad.h"
#include "pages/loop_zone/zones/tests/zone_grid_fixture.h"
#include "pages/loop_zone/zones/zone_live_commands.h"
#include "panel_link/live/polling_thread.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The simulated panel's installer code.
const QString kInstallerCode = u"39472"_s;

// The panel's own polling thread, with a note of each command it took and how many actions the
// panel had carried out by then.
class CountingPoller : public IRealTimePoller
{
public:
    CountingPoller(TPollingThread& thread, const PanelSimFixture& sim) : real_(thread), sim_(sim) {}

    E_ThreadStatus ThreadStatus() const override { return real_.ThreadStatus(); }
    bool SetCommand(E_ThreadCommand command) override
    {
        const bool taken = real_.SetCommand(command);
        log << u"%1 %2 after %3"_s.arg(command == tcRUN ? u"RUN"_s : u"PAUSE"_s, taken ? u"taken"_s : u"refused"_s)
                   .arg(sim_.RealTimeActions().size());
        return taken;
    }
    std::uint32_t PollPeriod_ms() const override { return real_.PollPeriod_ms(); }
    bool LinkFailing() const override { return real_.LinkFailing(); }

    QStringList log;

private:
    TPollingThreadPoller real_;
    const PanelSimFixture& sim_;
};

class ZoneCommandSim : public ZoneGridTest
{
protected:
    // The keypad's answer: the code typed and OK, or Escape.
    void AnswerKeypad(std::optional<QString> code)
    {
        dialogs.forms.push_back([this, code](QDialog& dialog) {
            auto& keypad = static_cast<TFormPwdKeypad&>(dialog);
            keypadTitle = keypad.windowTitle();
            if (!code)
                return int(QDialog::Rejected);
            keypad.SetPasswordValue(*code);
            return int(QDialog::Accepted);
        });
    }

    QString keypadTitle;
};
} // namespace

TEST_F(ZoneCommandSim, EnablingZone32SendsOneActionBetweenAConfirmedPauseAndRun)
{
    DeviceInZone(1, 32);
    TPollingThread& thread = PollingThreadOf(panel);
    CountingPoller counting(thread, panels.sim());
    liveHost.UsePoller(counting);
    ASSERT_TRUE(thread.SetCommand(tcRUN));
    OpenLive();
    ClickTile(32);
    page->LiveCommands().pumRtZonesPopup();
    ASSERT_TRUE(page->mniEnableZone->isEnabled());
    AnswerKeypad(kInstallerCode);
    page->mniEnableZone->trigger();
    EXPECT_EQ(keypadTitle, u"Enable Zone: Enter L2 Password");
    EXPECT_EQ(panels.sim().RealTimeActions(), (QList<SimAction>{{1, 2, QByteArray::fromHex("002000")}}))
        << dialogs.Messages().join(u'\n').toStdString();
    EXPECT_EQ(counting.log, (QStringList{u"PAUSE taken after 0"_s, u"RUN taken after 1"_s}));
    EXPECT_EQ(thread.ThreadStatus(), tsRUNNING);
    EXPECT_TRUE(liveHost.progress.isHidden());
    EXPECT_TRUE(liveHost.errors.isEmpty());
    EXPECT_TRUE(thread.SetCommand(tcPAUSE));
}

TEST_F(ZoneCommandSim, ACancelledKeypadOrARefusedPauseSendsNothing)
{
    DeviceInZone(1, 7);
    OpenLive();
    ClickTile(7);

    AnswerKeypad(std::nullopt);
    page->mniDisableZone->trigger();
    EXPECT_EQ(keypadTitle, u"Disable Zone: Enter L2 Password");
    EXPECT_TRUE(poller.commands.isEmpty());
    EXPECT_EQ(poller.status, tsRUNNING);

    poller.obeys = false;
    AnswerKeypad(kInstallerCode);
    page->mniDisableZone->trigger();
    EXPECT_EQ(poller.commands, QStringList{u"PAUSE"_s});
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().contains(u"Unable to Pause real Time"_s)) << dialogs.Messages().first().toStdString();
    EXPECT_TRUE(liveHost.progress.isHidden());
    EXPECT_FALSE(liveHost.busy);
    EXPECT_TRUE(panels.sim().RealTimeActions().isEmpty());
}

// The real polling thread, held inside its cycle by the panel keeping its reply: the pause is
// refused, nothing is sent, the busy flag (held from the keypad on) and the progress area are
// given back, and real time goes on once the reply comes.
TEST_F(ZoneCommandSim, APauseThePollerCannotConfirmLeavesRealTimeRunning)
{
    DeviceInZone(1, 7);
    AwaitHeldReplies(panel);
    TPollingThread& thread = PollingThreadOf(panel);
    thread.SetPollPeriod_ms(TPollingThread::kMinPollPeriodMs);
    TPollingThreadPoller real(thread);
    liveHost.UsePoller(real);
    ASSERT_TRUE(thread.SetCommand(tcRUN));
    OpenLive();
    ClickTile(7);
    panels.sim().Control(u"mode Hold"_s);
    ASSERT_TRUE(panels.sim().WaitForLog(u"reply held"_s, 1));
    bool busyAtKeypad = false;
    dialogs.forms.push_back([&](QDialog& dialog) {
        busyAtKeypad = liveHost.Busy();
        static_cast<TFormPwdKeypad&>(dialog).SetPasswordValue(kInstallerCode);
        return int(QDialog::Accepted);
    });
    page->mniDisableZone->trigger();
    const int cycles = panels.sim().CountRequests(u"RT_PANEL"_s);
    panels.sim().Control(u"clear"_s);
    panels.sim().Control(u"release"_s);

    EXPECT_TRUE(busyAtKeypad);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().contains(u"Unable to Pause real Time"_s)) << dialogs.Messages().first().toStdString();
    EXPECT_TRUE(liveHost.progress.isHidden());
    EXPECT_FALSE(liveHost.busy);
    EXPECT_TRUE(panels.sim().WaitForRequests(u"RT_PANEL"_s, cycles + 1)) << "polling stopped";
    EXPECT_EQ(thread.ThreadStatus(), tsRUNNING);
    EXPECT_TRUE(panels.sim().RealTimeActions().isEmpty());
    EXPECT_TRUE(thread.SetCommand(tcPAUSE));
}

// A zone whose number is past the panel's zones (an index spoilt in the model) never reaches
// the wire, not even the keypad.
TEST_F(ZoneCommandSim, AZoneNumberPastThePanelsZonesIsNotSent)
{
    DeviceInZone(1, 3);
    OpenLive();
    ClickTile(3);
    Zone(3).SetIdx(panel.ZONES_NUM());
    page->mniEnableZone->trigger();
    EXPECT_TRUE(dialogs.formsShown.isEmpty());
    EXPECT_TRUE(poller.commands.isEmpty());
    EXPECT_TRUE(panels.sim().RealTimeActions().isEmpty());
}

// A wrong code is the panel's to refuse: its error is shown and real time resumes.
TEST_F(ZoneCommandSim, ARefusedCodeShowsThePanelsErrorAndResumes)
{
    DeviceInZone(1, 7);
    OpenLive();
    ClickTile(7);
    AnswerKeypad(u"11111"_s);
    page->mniDisableZone->trigger();
    EXPECT_EQ(poller.commands, (QStringList{u"PAUSE"_s, u"RUN"_s}));
    EXPECT_EQ(liveHost.errors.size(), 1);
    EXPECT_TRUE(panels.sim().RealTimeActions().isEmpty());
}
