// The message manager's single commands, the panel clock and the delay queries against the
// simulated panel.
#include "common/xml/xml_date_time.h"
#include "panel_link/frames/qv_config_messages.h"
#include "test_support/panel_link/message_manager_fixture.h"

#include <gtest/gtest.h>

namespace {
QByteArray ClosedPage(QByteArray page)
{
    char sum = 0;
    for (qsizetype i = 0; i + 1 < page.size(); ++i)
        sum = static_cast<char>(sum + page[i]);
    page[page.size() - 1] = static_cast<char>(-sum);
    return page;
}

void WritePanelPage(ManagerUnderTest& manager, EqvProgrammingPage_Type page, std::uint8_t p1, std::uint8_t p2,
                    const QByteArray& bytes)
{
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.PanelRequest(PcToQvMsgWriteSinglePage(page, p1, p2, bytes, true), code, {}, nullptr))
        << manager.LastAdditionalErrorInfo().toStdString();
}
} // namespace

TEST(MessageManagerCommands, FactoryResetBringsBackTheStartPages)
{
    SimRun run;
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    // Every byte of this zone page is 0x11, so a zone delay read back as 0 after the reset shows
    // the page was wiped.
    WritePanelPage(manager, EqvProgrammingPage_Type::ppZONE, 0, 1, ClosedPage(QByteArray(64, '\x11')));
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.SendResetToFactoryDefault(code, true));
    // The factory reset leaves the channel closed.
    EXPECT_FALSE(run.channel->isOpen());
    EXPECT_EQ(run.sim.CountLog(QStringLiteral("panel factory reset")), 1);
    std::int32_t prealarm = -1;
    ASSERT_TRUE(manager.ReadMaxZonePrealarmDelay(code, prealarm, true));
    EXPECT_EQ(prealarm, 0);
}

// A failed programming is asked for again; the detail names the section; the channel's reply
// time-out is the configured one again afterwards.
TEST(MessageManagerCommands, PeripheralProgrammingFailureIsRepeatedAndExplained)
{
    // The simulator is told to answer the peripheral programming with a failure that names section
    // 5, after 50 ms.
    SimRun run({QStringLiteral("--peripheral-result"), QStringLiteral("2:5"), QStringLiteral("--peripheral-delay"),
                QStringLiteral("50")});
    ManagerUnderTest& manager = run.Manager(SimLink::Serial);
    // The serial reply time-out is saved before the call so that it can be compared once the call
    // has returned.
    const int configured = run.channel->InitCanaleSeriale.MsgTo;
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(manager.SendStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN, code, false));
    EXPECT_EQ(code, mmePERIPHERAL_PROGRAMMING_ERROR);
    EXPECT_EQ(manager.LastAdditionalErrorInfo(), QStringLiteral(" Section #5 length is not matching the expected"));
    // One request and two repeats: the failure is asked for three times before the call gives up.
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("PERIPHERAL_PROGRAMMING")), 3);
    // The raised time-out is put back even though the programming failed.
    EXPECT_EQ(run.channel->InitCanaleSeriale.MsgTo, configured);
    EXPECT_FALSE(run.channel->isOpen());
}

TEST(MessageManagerCommands, PeripheralProgrammingWaitsForTheSlowPanel)
{
    // The raised time-out (15 s, a hundredth here) outlasts the panel's 100 ms; the configured
    // 60 ms would not.
    SimRun run({QStringLiteral("--peripheral-delay"), QStringLiteral("100")});
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    // 60 ms is shorter than the panel's 100 ms delay, so this call succeeds only if the manager
    // raises the time-out itself.
    run.channel->InitCanaleTcp.ReadTimeout = 60;
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.SendStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN, code, true))
        << int{code} << manager.LastAdditionalErrorInfo().toStdString();
    EXPECT_EQ(run.sim.CountLog(QStringLiteral("peripheral 6 programming: result 0")), 1);
    // The configured 60 ms is put back once the reply has come.
    EXPECT_EQ(run.channel->InitCanaleTcp.ReadTimeout, 60);
}

// The operation starts from code 0 whatever the caller's variable held, writes the active
// language into the options page first when asked, waits for the display and sends one slot
// byte per language.
TEST(MessageManagerCommands, LanguageDisplayUpdateNamesThePresentSlots)
{
    SimRun run;
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    // The code starts as a time-out so the test can show that the call resets it to mmeNONE.
    EmmErrorCode code = mmeTIMED_OUT;
    ASSERT_TRUE(manager.SendUpdateLanguageDisplay(2, true, {true, false, true}, code, true))
        << manager.LastAdditionalErrorInfo().toStdString();
    EXPECT_EQ(code, mmeNONE);
    // The first and third slots are present and get a byte; the second gets 00, and the list is
    // padded with 00 to eight slots.
    EXPECT_EQ(run.sim.CountLog(QStringLiteral("language display: active 2 address 3E slots 11 00 13 00 00 00 00 00")), 1);
    // The fake timing records the single 500 ms wait for the display.
    EXPECT_EQ(run.timing.sleeps, std::vector<int>{500});
    std::uint8_t active = 0;
    // VerifyCentrale reports what the simulated panel holds, so the panel's active language is set
    // to the one that was written.
    run.panel.activeLanguage = 2;
    EXPECT_TRUE(manager.VerifyCentrale(code, active, true)) << int{code};
    EXPECT_EQ(active, 2);
}

TEST(MessageManagerCommands, ClockWrittenIsTheClockRead)
{
    for (const SimLink link : {SimLink::Serial, SimLink::Tcp}) {
        SCOPED_TRACE(SimLinkName(link));
        SimRun run;
        ManagerUnderTest& manager = run.Manager(link);
        // A leap day 30 s before midnight checks that the date fields come through the write and
        // the read intact.
        const QDateTime set = WallClockDateTime(QDate(2024, 2, 29), QTime(23, 59, 30));
        run.panel.panelTime = set;
        EmmErrorCode code = mmeNONE;
        ASSERT_TRUE(manager.WriteDataOraCentrale(code, false, false, true));
        // Exactly one writing end closes the clock write.
        EXPECT_EQ(run.sim.WritingEnds(), QList<int>{1});
        // The time is cleared so that only the read can fill it in again.
        run.panel.panelTime = QDateTime();
        ASSERT_TRUE(manager.ReadDataOraCentrale(code, true)) << manager.LastAdditionalErrorInfo().toStdString();
        // The panel clock keeps running between the write and the read, so the time read back may
        // be up to 2 s later.
        EXPECT_LE(set.secsTo(run.panel.panelTime), 2);
        EXPECT_GE(set.secsTo(run.panel.panelTime), 0);
    }
}

// The alarm delays are stored in tens of seconds and reported in seconds; the two times are
// big-endian seconds; each family has its own offsets.
TEST(MessageManagerCommands, OptionsDelaysInSeconds)
{
    struct Case {
        int family;
        Epanel_Type type;
        int size;
        std::vector<int> delays;
        int investigation;
        int prealarm;
    };
    // Each family keeps the five alarm delays, the investigation time and the prealarm time at its
    // own offsets in its own page size.
    const Case cases[] = {{1, Epanel_Type::ptQV733, 64, {51, 52, 53, 54, 55}, 12, 10},
                          {2, Epanel_Type::ptQV736, 256, {70, 82, 94, 106, 118}, 14, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        SimRun run({QStringLiteral("--family"), QString::number(c.family)});
        run.panel.type = c.type;
        ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
        QByteArray page(c.size, '\0');
        for (std::size_t i = 0; i < c.delays.size(); ++i)
            page[c.delays[i]] = static_cast<char>(3 + i * (i == 3 ? 5 : 1));  // the fourth is the longest: 18
        page[c.investigation] = 0x01;
        // Big-endian 0x01 0x2C is 300 s.
        page[c.investigation + 1] = 0x2C;
        // The high byte stays 0 and the low byte is 0x5A, which is 90 s.
        page[c.prealarm + 1] = 0x5A;
        WritePanelPage(manager, EqvProgrammingPage_Type::ppPANEL_OPTIONS, 0, 0, ClosedPage(page));
        EmmErrorCode code = mmeNONE;
        std::int32_t alarm = 0;
        std::int32_t investigation = 0;
        std::int32_t prealarm = 0;
        ASSERT_TRUE(manager.ReadGeneralOptionsDelays(code, alarm, investigation, prealarm));
        EXPECT_EQ(alarm, 180);
        EXPECT_EQ(investigation, 300);
        EXPECT_EQ(prealarm, 90);
        // With no close argument given, the read still ends with the channel closed.
        EXPECT_FALSE(run.channel->isOpen());
    }
}

TEST(MessageManagerCommands, LongestZonePrealarmDelay)
{
    SimRun run;
    // With three zones, each one is read and only the longest delay is kept.
    run.panel.numZones = 3;
    ManagerUnderTest& manager = run.Manager(SimLink::Tcp);
    QByteArray zone(64, '\0');
    zone[2] = 0x01;
    // Big-endian 0x0104 is 260 s, set only on zone 3; the other zones read as 0.
    zone[3] = 0x04;
    WritePanelPage(manager, EqvProgrammingPage_Type::ppZONE, 0, 3, ClosedPage(zone));
    EmmErrorCode code = mmeNONE;
    std::int32_t longest = 0;
    ASSERT_TRUE(manager.ReadMaxZonePrealarmDelay(code, longest, true));
    EXPECT_EQ(longest, 260);
    // One parameter read is made for each of the three zones.
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 3);
}
