// Real-time monitoring of a second-family panel through its own polling thread, message
// manager and serial channel against the simulated panel: switched on through the monitor at
// a 100 ms poll period, the status objects fill and one refresh shows the newest eight log
// records, each in the colour of its event class.
#include "app/installation_view/installation_progress.h"
#include "app/panel_commands/message_manager_whole_panel_link.h"
#include "app/real_time/real_time_log_grid.h"
#include "app/real_time/real_time_monitor.h"
#include "app/real_time/real_time_poller.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_messages.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_operation_host.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
// The view's side of real time over the panel's whole-panel link.
class LinkHost : public TestOperationHost<IRealTimeHost>
{
public:
    LinkHost(IWholePanelLink& link, TInstallationProgress& progress, IRealTimePoller& poller)
        : TestOperationHost(progress, poller), link_(link)
    {
    }

    int ActiveRealTimeConnections() const override { return 0; }
    bool CheckPanelAndVersion(EmmErrorCode& errorCode) override { return link_.CheckPanelAndVersion(errorCode); }
    void ShowErrorMessageDialog(EmmErrorCode errorCode) override
    {
        errors << errorCode;
        link_.ShowErrorMessageDialog(errorCode);
    }
    void StoreShownPage() override {}
    void RealTimeSwitched(bool) override {}

    QList<int> errors;

private:
    IWholePanelLink& link_;
};

// The simulated panel's log record n carries byte 3 = n + 3: class bits 7-3,
// so its event class is (n + 3) / 8 + 1. The console's colours of classes 1 and 2.
QColor ExpectedColour(int record)
{
    const int eventClass = (record + 3) / 8 + 1;
    return eventClass == 1 ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0x00, 0x00);
}
} // namespace

TEST(RealTimePanelSim, StatusFillsAndOneRefreshShowsTheNewestEightRecordsInTheirColours)
{
    PanelTestServices services;
    SimPanels panels({QStringLiteral("--rt-panel"), QStringLiteral("8210"), QStringLiteral("--rt-zone"), QStringLiteral("3=10"),
                      QStringLiteral("--log-records"), QStringLiteral("12")});
    ASSERT_TRUE(panels.sim().Started());
    PanelList installation;
    TQVPanel& panel = installation.Add(panels.NewPanel());
    TPollingThread& thread = PollingThreadOf(panel);
    thread.SetPollPeriod_ms(100);
    TPollingThreadPoller poller(thread);
    TMessageManagerWholePanelLink link(MessageManagerOf(panel));
    TInstallationProgress progress;
    LinkHost host(link, progress, poller);
    TRealTimeLogGrid grid;
    FakeAudioPlayer player;
    ScriptedMessages messages;
    TRealTimeMonitor monitor(panel, poller, installation, host, grid, player, progress, &services.langMngr());

    ASSERT_TRUE(monitor.Switch(true));
    ASSERT_EQ(messages.shown.size(), 1u);  // the reminder only, no error
    EXPECT_EQ(messages.shown[0].kind, MsgDlgType::Information);
    EXPECT_EQ(monitor.RefreshTimer().interval(), 50);
    const TRealTimeLogModel& rows = grid.LogModel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows.rowCount() > 0; }, 60000));
    EXPECT_EQ(thread.PollingErrorCode(), 0);
    EXPECT_TRUE(panel.RtStatus().Status().Contains(E_RTSts_Type::rtsALARM));
    EXPECT_TRUE(panel.GetQVZone(3)->RtStatus().Status().Contains(E_RTSts_Type::rtsALARM));
    EXPECT_FALSE(panel.GetQVZone(2)->RtStatus().Status().Contains(E_RTSts_Type::rtsALARM));
    EXPECT_TRUE(panel.GetQvLogicLoop(0)->RtLoopSts().Status().Contains(E_RTSts_Type::rtsSCANNING));
    EXPECT_FALSE(monitor.Switch(false));
    EXPECT_EQ(thread.ThreadStatus(), tsIDLING);

    // The first log page holds records 0 to 7; its last record comes first in the real-time log.
    ASSERT_EQ(rows.rowCount(), TRealTimeLogModel::kMostRows);
    for (int row = 0; row < rows.rowCount(); ++row)
        EXPECT_EQ(rows.data(rows.index(row, 0), Qt::BackgroundRole).value<QColor>(), ExpectedColour(7 - row)) << "row " << row;
}
