// A device disabled from the loop grid's real-time menu while real time runs against the
// simulated panel: the installation view hosting the page takes the level-2 code, pauses real
// time, sends one real-time action naming the whole device, and resumes; a cancelled keypad
// and a pause the polling thread cannot confirm send nothing, and real time goes on.
#include "app/installation_view/frame_installation.h"
#include "app/installation_view/installation_page_factories.h"
#include "app/installation_view/installation_progress.h"
#include "app/installation_view/installation_view_core.h"
#include "app/installation_view/qv_panel_view_link.h"
#include "app/real_time/form_pwd_keypad.h"
#include "pages/loop_zone/loop_grid/loop_grid_panel.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "pages/loop_zone/loop_zone_pages.h"
#include "panel_link/live/polling_thread.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class LoopGridRealTime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        core.SetPanelViewLinkFactory([](TQVPanel& linked) { return std::make_unique<TQVPanelViewLink>(linked); });
        core.SetAudioPlayerFactory([] { return std::make_unique<FakeAudioPlayer>(); });
        InstallLoopZonePages();
        AddLoopDevice(panel, 0, 5, ELoopDevice_Type::dt326KM, 0);
        view.resize(1200, 800);
        LinkViewAsMainWindow(view, *installation);
        view.GoLive();
        ASSERT_TRUE(view.PanelPolling(panel));
        ASSERT_TRUE(view.SelectNode(1));  // the first physical loop
        page = dynamic_cast<TFrameLoopPage*>(view.FrameShown());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->IsGridShown());
        page->pnlGridView->SelectSlot(4);
        emit page->pnlGridView->pumRtGrid->aboutToShow();
        ASSERT_TRUE(page->pnlGridView->DisableDevice1->isEnabled());
    }
    void TearDown() override
    {
        view.tbtnRealTime->setChecked(false);
        view.tbtnRealTimeClick();
        InstallationPageFactories() = {};
    }
    // The keypad answers with the code, or is cancelled; its title is kept.
    void KeypadAnswers(const QString& code, bool accepted = true)
    {
        dialogs.forms.push_back([this, code, accepted](QDialog& dialog) {
            auto& keypad = static_cast<TFormPwdKeypad&>(dialog);
            keypadTitle = keypad.windowTitle();
            keypad.SetPasswordValue(code);
            return int(accepted ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    PanelTestServices services;
    SimPanels panels{{u"--user-code"_s, u"12345"_s}};
    ScriptedDialogs dialogs;
    TInstallationViewCore core;
    std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
    TFrameInstallation view{core};
    TFrameLoopPage* page = nullptr;
    QString keypadTitle;
};
} // namespace

TEST_F(LoopGridRealTime, DisablingADeviceSendsOneActionForTheWholeDeviceBetweenPauseAndRun)
{
    KeypadAnswers(u"12345"_s);
    page->pnlGridView->DisableDevice1->trigger();
    EXPECT_EQ(keypadTitle, u"Disable Device: Enter L2 Password");
    // Disable (2) a device (1): logic loop 0 + 1, address 5, the whole device.
    EXPECT_EQ(panels.sim().RealTimeActions(), (QList<SimAction>{{2, 1, QByteArray::fromHex("0105FF")}}))
        << dialogs.Messages().join(u'\n').toStdString();
    EXPECT_EQ(panels.sim().CountRequests(u"RT_ACTION"_s), 1);
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join(u'\n').toStdString();
    EXPECT_EQ(view.gPnlProgress->lblProgressInfo1->text(), u"Done");
    EXPECT_TRUE(view.PanelPolling(panel)) << "real time resumed";
}

TEST_F(LoopGridRealTime, ACancelledKeypadSendsNothingAndLeavesRealTimeRunning)
{
    KeypadAnswers(u"12345"_s, false);
    page->pnlGridView->DisableDevice1->trigger();
    EXPECT_EQ(dialogs.formsShown.size(), 1);
    EXPECT_EQ(panels.sim().CountRequests(u"RT_ACTION"_s), 0);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(view.PanelPolling(panel));
}

TEST_F(LoopGridRealTime, TheKeypadIsAskedWhileTheCommandHoldsTheBusyFlag)
{
    bool busyAtKeypad = false;
    dialogs.forms.push_back([&](QDialog&) {
        busyAtKeypad = view.Busy();
        return int(QDialog::Rejected);
    });
    page->pnlGridView->DisableDevice1->trigger();
    EXPECT_TRUE(busyAtKeypad);
    EXPECT_FALSE(view.Busy());
}

namespace {
// The panel's receives wait for a held reply until the test releases it.
class LoopGridRealTimeHeld : public LoopGridRealTime
{
protected:
    void SetUp() override
    {
        AwaitHeldReplies(panel);
        LoopGridRealTime::SetUp();
    }
};
} // namespace

TEST_F(LoopGridRealTimeHeld, APauseThePollingThreadCannotConfirmSendsNoActionAndPollingGoesOn)
{
    // The panel keeps the poll's reply until released, so the thread cannot take the pause
    // within its wait (three poll periods), however fast or slow the machine.
    PollingThreadOf(panel).SetPollPeriod_ms(TPollingThread::kMinPollPeriodMs);
    panels.sim().Control(u"mode Hold"_s);
    ASSERT_TRUE(panels.sim().WaitForLog(u"reply held"_s, 1));
    KeypadAnswers(u"12345"_s);
    page->pnlGridView->DisableDevice1->trigger();
    const int cycles = panels.sim().CountRequests(u"RT_PANEL"_s);
    panels.sim().Control(u"clear"_s);
    panels.sim().Control(u"release"_s);
    EXPECT_EQ(dialogs.Messages(),
              QStringList{u"QvException Exception Occurred: with message: Unable to Pause real Time\nTFrameInstallation.EnableDisableLoopElement"_s});
    EXPECT_EQ(panels.sim().CountRequests(u"RT_ACTION"_s), 0);
    EXPECT_TRUE(view.gPnlProgress->isHidden());
    EXPECT_FALSE(view.Busy());
    // Real time goes on: the held cycle ends and the next one polls the panel again.
    EXPECT_TRUE(panels.sim().WaitForRequests(u"RT_PANEL"_s, cycles + 1)) << "polling stopped";
    EXPECT_TRUE(view.PanelPolling(panel));
    EXPECT_TRUE(view.tbtnRealTime->isChecked());
}
