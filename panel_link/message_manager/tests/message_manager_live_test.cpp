// The event log read and the real-time reads and commands against the simulated panel, whose
// log and live states are set on its command line.
#include "test_support/panel_link/message_manager_fixture.h"

#include <gtest/gtest.h>

namespace {
// The page commands of the log requests the simulator received, in order.
QList<int> LogPageCommands(const PanelSimFixture& sim)
{
    QList<int> commands;
    for (const QString& frame : sim.Requests(QStringLiteral("READ_LOG"))) {
        const QByteArray bytes = QByteArray::fromHex(frame.toLatin1());
        commands.append(static_cast<quint8>(bytes[bytes.indexOf("\xBE\x08\x3E") + 3]));
    }
    return commands;
}

struct ProgressCount {
    int calls = 0;
    TProgressEvent Event()
    {
        return [this](std::int32_t step, std::int32_t count, const QString&, const QString&) {
            calls += step == 1 && count == 251 ? 1 : 0;
        };
    }
};
} // namespace

TEST(MessageManagerLog, EmptyLogEndsAtOnce)
{
    SimRun run;
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    run.panel.log.push_back("stale");
    ProgressCount progress;
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.ReadLogData(0, code, true, progress.Event()));
    EXPECT_TRUE(run.panel.log.empty());
    EXPECT_EQ(progress.calls, 1);
    EXPECT_EQ(LogPageCommands(run.sim), QList<int>{0x00});
}

// 20 records of the second family are three pages, the newest record last in the list.
TEST(MessageManagerLog, WholeLogPageByPage)
{
    SimRun run({QStringLiteral("--log-records"), QStringLiteral("20")});
    ManagerUnderTest& manager = run.Manager(SimLink::Serial);
    ProgressCount progress;
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.ReadLogData(0, code, false, progress.Event()));
    ASSERT_EQ(run.panel.log.size(), 20u);
    EXPECT_EQ(static_cast<quint8>(run.panel.log.back()[2]), 0);
    EXPECT_EQ(static_cast<quint8>(run.panel.log.front()[2]), 19);
    EXPECT_EQ(progress.calls, 4);
    EXPECT_EQ(LogPageCommands(run.sim), (QList<int>{0x00, 0x55, 0x55, 0x55}));
    EXPECT_TRUE(run.channel->isOpen());
}

// A page whose first record is bad is asked again: the same page (FF) after the first, the
// first page by starting over (00).
TEST(MessageManagerLog, BadPageIsAskedAgain)
{
    struct Case {
        int badPage;
        QList<int> commands;
    };
    for (const Case& c : {Case{0, {0x00, 0x00, 0x55, 0x55}}, Case{1, {0x00, 0x55, 0xFF, 0x55}}}) {
        SCOPED_TRACE(c.badPage);
        SimRun run({QStringLiteral("--log-records"), QStringLiteral("12"), QStringLiteral("--log-bad-page"),
                    QString::number(c.badPage)});
        ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
        EmmErrorCode code = mmeNONE;
        ASSERT_TRUE(manager.ReadLogData(0, code, true)) << int{code};
        EXPECT_EQ(run.panel.log.size(), 12u);
        EXPECT_EQ(LogPageCommands(run.sim), c.commands);
        EXPECT_EQ(run.timing.sleeps, std::vector<int>{20});
    }
}

TEST(MessageManagerLog, FirstPageOnly)
{
    SimRun run({QStringLiteral("--log-records"), QStringLiteral("20")});
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.ReadLogData(2, code, false));
    EXPECT_EQ(run.panel.rtLog.size(), 8u);
    EXPECT_TRUE(run.panel.log.empty());
    EXPECT_EQ(LogPageCommands(run.sim), QList<int>{0x00});
}

// A log that never ends is cut off after 1024 pages.
TEST(MessageManagerLog, EndlessLogStops)
{
    SimRun run({QStringLiteral("--log-records"), QStringLiteral("8300")});
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(manager.ReadLogData(0, code, false));
    EXPECT_EQ(code, mmeWRONG_DATA_RECEIVED);
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_LOG")), TQVMessageManager::kMaxLogPages);
    EXPECT_FALSE(run.channel->isOpen());
}

TEST(MessageManagerRealTime, ReadsReachTheReaders)
{
    SimRun run({QStringLiteral("--rt-panel"), QStringLiteral("8210"), QStringLiteral("--rt-zone"), QStringLiteral("3=10"),
                QStringLiteral("--rt-device"), QStringLiteral("1:5=40")});
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.ReadRtPanelStatus(code, false));
    ASSERT_TRUE(manager.ReadRtZoneStatus(0, code, false));
    ASSERT_TRUE(manager.ReadRtLogicalLoopStatus(0, EqvRtLoopStsParam_Type::rtlscSTATO_DISPOSITIVO, code, true));
    EXPECT_EQ(run.panel.panelStatus, std::vector<std::uint16_t>{0x1082});
    ASSERT_EQ(run.panel.zoneStatus.size(), 1u);
    EXPECT_EQ(run.panel.zoneStatus[0].second[3], '\x10');
    ASSERT_EQ(run.panel.loopStatus.size(), 1u);
    const auto& [kind, loop, reply] = run.panel.loopStatus[0];
    EXPECT_EQ(kind, EqvRtLoopStsParam_Type::rtlscSTATO_DISPOSITIVO);
    EXPECT_EQ(loop, 0);
    EXPECT_EQ(reply.size(), 251);
    EXPECT_EQ(reply[5], '\x40');  // wire loop 1 for logic loop 0 of the second family
}

// The zone number travels high byte first; the panel takes the disablement, which its zone
// states show.
TEST(MessageManagerRealTime, ZoneDisableNamesTheZone)
{
    SimRun run;
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.SendEnaDisabZoneCommand(false, "39472", 300, code, false));
    EXPECT_EQ(run.sim.RealTimeActions(), (QList<SimAction>{{2, 2, QByteArray::fromHex("012C00")}}));
    ASSERT_TRUE(manager.ReadRtZoneStatus(4, code, true));
    EXPECT_EQ(run.panel.zoneStatus.back().second[43], '\x04');
}

TEST(MessageManagerRealTime, DeviceEnableAndKeypad)
{
    SimRun run({QStringLiteral("--user-code"), QStringLiteral("11111")});
    ManagerUnderTest& manager = run.Manager(SimLink::Serial);
    EmmErrorCode code = mmeNONE;
    // The first logic loop is named 1 in the action, as the pages name it.
    ASSERT_TRUE(manager.SendEnaDisabLoopDeviceCommand(false, "11111", 1, 17, 2, code, false));
    EXPECT_EQ(run.sim.RealTimeActions(), (QList<SimAction>{{2, 1, QByteArray::fromHex("011102")}}));
    ASSERT_TRUE(manager.SendKeypadCommand(EqvRtKeyboardCommand_Type::rtkcRIARMO, "11111", code, false));
    EXPECT_EQ(run.sim.CountLog(QStringLiteral("keypad key 4")), 1);
    ASSERT_TRUE(manager.ReadRtLogicalLoopStatus(0, EqvRtLoopStsParam_Type::rtlscSTATO_ABILITAZIONE_DISPOSITIVO, code, true));
    EXPECT_EQ(std::get<2>(run.panel.loopStatus.back())[17], '\x01');
}

// A wrong access code is the panel's error reply 0x18, repeated as every error reply is.
TEST(MessageManagerRealTime, WrongAccessCodeIsRefused)
{
    SimRun run;
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(manager.SendKeypadCommand(EqvRtKeyboardCommand_Type::rtkcTACITAZIONE, "12345", code, false));
    EXPECT_EQ(code, mmeERROR_MESSAGE_RECEIVED);
    EXPECT_EQ(manager.LastErrorCode(), EQvErrorMessageCode_Type::emcWRONG_INSTALLER_CODE);
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("KEYBOARD_COMMAND_SIMULATE")), 3);
    EXPECT_FALSE(manager.SendEnaDisabZoneCommand(true, "12345", 1, code, false));
    EXPECT_EQ(manager.LastErrorCode(), EQvErrorMessageCode_Type::emcWRONG_INSTALLER_CODE);
    EXPECT_FALSE(run.channel->isOpen());
}
