// A second-family panel polled in real time by its own polling thread against the simulated
// panel: the cycle fills the panel's, its zones', its loop's and its devices' real-time status
// objects.
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_link/drive_files_fixture.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <gtest/gtest.h>

TEST(Qv736PollCycleThreads, RealTimeRunFillsTheStatusObjects)
{
    // The simulator starts with a panel status word, one zone's state, five log records and one
    // device reply, and the checks below find where each of them lands in the model.
    PanelSimFixture sim({QStringLiteral("--no-pty"), QStringLiteral("--rt-panel"), QStringLiteral("8210"),
                         QStringLiteral("--rt-zone"), QStringLiteral("3=10"), QStringLiteral("--log-records"),
                         QStringLiteral("5"), QStringLiteral("--rt-device"), QStringLiteral("1:5=10")});
    ASSERT_TRUE(sim.Started());
    DrivePanels panels;
    const std::unique_ptr<TQV736P> panel = panels.NewPanel();
    TQVLogicLoop& loop = *panel->GetQvLogicLoop(0);
    // The device is placed on loop 0 before polling starts, so the loop's device replies have a
    // device to update.
    std::unique_ptr<TQVLoopDevice> made = TQVStuffFactory::CreateLoopDevice(
        QStringLiteral("Detector"), &loop, 4, 5, ELoopDevice_Type::dt326KM, panel->PanelType(),
        panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    TQVLoopDevice* device = loop.AddDevice(made, 0);
    ASSERT_NE(device, nullptr);
    // These are the panel's own channel and polling thread. The channel is pointed at the
    // simulator's TCP port before the thread is run, since a running thread opens the channel.
    TQVPanelLinkParts& parts = PanelLinkParts(*panel);
    TCommunicationChannel& channel = parts.Channel();
    channel.SetChannelType(cctTCP);
    channel.InitCanaleTcp.Host = QStringLiteral("127.0.0.1");
    channel.InitCanaleTcp.Port = sim.TcpPort();
    channel.InitCanaleTcp.ReadTimeout = 1000;
    parts.PollerThread().SetPollPeriod_ms(150);
    ASSERT_TRUE(parts.PollerThread().SetCommand(tcRUN));
    EXPECT_TRUE(sim.WaitForLog(QStringLiteral("  READ_LOG"), 4));  // two cycles, asked and answered
    // Pausing returns the thread to idle, so no cycle is writing the status objects while they are
    // read below.
    ASSERT_TRUE(parts.PollerThread().SetCommand(tcPAUSE));
    EXPECT_EQ(parts.PollerThread().PollingErrorCode(), 0);
    EXPECT_TRUE(panel->RtStatus().Status().Contains(E_RTSts_Type::rtsALARM));
    EXPECT_TRUE(panel->RtStatus().Status().Contains(E_RTSts_Type::rtsDAY_MODE_ON));
    EXPECT_TRUE(panel->GetQVZone(3)->RtStatus().Status().Contains(E_RTSts_Type::rtsALARM));
    // Zone 2 was given no state, so this shows the zone page reaches only the zone it names.
    EXPECT_FALSE(panel->GetQVZone(2)->RtStatus().Status().Contains(E_RTSts_Type::rtsALARM));
    EXPECT_TRUE(panel->GetQvLogicLoop(0)->RtLoopSts().Status().Contains(E_RTSts_Type::rtsSCANNING));
    EXPECT_TRUE(device->RtStatus().Status().Contains(E_RTSts_Type::rtsALARM));
    // The device's byte replaces its status, so no not-scanned mark remains.
    EXPECT_FALSE(device->RtStatus().Status().Contains(E_RTSts_Type::rtsNOT_SCANNED));
    EXPECT_EQ(panel->RtLog().Count(), 5);
}
