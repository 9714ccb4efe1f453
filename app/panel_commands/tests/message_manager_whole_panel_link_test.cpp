// The whole-panel link over a panel's own message manager against the simulated panel on its
// serial pty: each call reaches its operation with the run's arguments, and a failure is
// shown in the manager's error box with the code's text and the detail.
#include "app/panel_commands/message_manager_whole_panel_link.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_messages.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {
class MessageManagerWholePanelLink : public ::testing::Test
{
protected:
    PanelTestServices services;
    SimPanels panels;
    std::unique_ptr<TQVPanel> panel = panels.NewPanel();
    TMessageManagerWholePanelLink link{MessageManagerOf(*panel)};
    ScriptedMessages messages;
};
} // namespace

TEST_F(MessageManagerWholePanelLink, EachCallReachesItsOperation)
{
    ASSERT_TRUE(panels.sim().Started());
    struct Case {
        SWholePanelCall call;
        const char* command;
        const char* request;  // application command and data, as the simulated panel logs them
    };
    const Case cases[] = {
        {{EWholePanelOp::opReadRtLogicalLoopStatus, 0}, "RT_LOOP", "BE 13 01 04"},  // wire loop 1, dirty level
        {{EWholePanelOp::opReadPSTNBridgedData}, "START_BRIDGE_READ", "BE 0E 06"},
        {{EWholePanelOp::opSendEndWriting}, "WRITING_END", "BE 05"},
        {{EWholePanelOp::opSendStartPeripheralProgramming}, "PERIPHERAL_PROGRAMMING", "BE 11 06"},  // the PSTN board
    };
    for (const Case& c : cases) {
        const QString command = QString::fromLatin1(c.command);
        const qsizetype before = panels.sim().Requests(command).size();
        EmmErrorCode errorCode = mmeWRONG_DATA_RECEIVED;
        EXPECT_TRUE(link.Execute(c.call, errorCode)) << c.command;
        EXPECT_EQ(errorCode, mmeNONE) << c.command;
        const QStringList requests = panels.sim().Requests(command);
        ASSERT_EQ(requests.size(), before + 1) << c.command;
        EXPECT_TRUE(requests.last().contains(QString::fromLatin1(c.request))) << requests.last().toStdString();
    }
    EXPECT_EQ(panels.sim().WritingEnds().size(), 1);

    EmmErrorCode errorCode = mmeNONE;
    EXPECT_TRUE(link.CheckPanelAndVersion(errorCode));
    EXPECT_EQ(errorCode, mmeNONE);
    quint8 language = 9;
    EXPECT_TRUE(link.VerifyCentrale(errorCode, language));
    EXPECT_EQ(language, 0);
    EXPECT_TRUE(link.Execute({EWholePanelOp::opReadPanelLanguagesNames}, errorCode));
    EXPECT_EQ(panel->Languages(), (QStringList{QStringLiteral("Italiano"), QStringLiteral("English")}));
    EXPECT_TRUE(messages.shown.empty());
}

// The pages of a whole-panel run: writes as block pages left for the run's one writing end
// (none of its own), reads of the page each call names.
TEST_F(MessageManagerWholePanelLink, ConfigurationPageCallsReachTheirPages)
{
    ASSERT_TRUE(panels.sim().Started());
    using enum EWholePanelOp;
    using enum EqvProgrammingPage_Type;
    struct Case {
        SWholePanelCall call;
        bool write;
        EqvProgrammingPage_Type page;
        SimPageRequest request;
    };
    const Case cases[] = {
        {{opWriteOpzioniCentrale}, true, ppPANEL_OPTIONS, {0, 0, true}},
        {{opWriteSetSoglieNXB}, true, ppNXB_THRESHOLDS_SETS, {0, 0, true}},
        {{opWriteDispositivoLoop, 0, 7}, true, ppLOOP_DEVICE, {1, 7, true}},
        {{opWriteZona, 13}, true, ppZONE, {0, 13, true}},
        {{opWriteUscita, 2}, true, ppPANEL_OUTPUT, {2, 0, true}},  // open collector 1
        {{opWriteTabellaOraLegale}, true, ppDAYLIGHT_SAVING_TIME_TABLE, {1, 0, true}},
        {{opReadOpzioniCentrale, 0, 0, true}, false, ppPANEL_OPTIONS, {0, 0}},
        {{opReadSetSoglieNXB}, false, ppNXB_THRESHOLDS_SETS, {0, 0}},
        {{opReadDispositivoLoop, 0, 7}, false, ppLOOP_DEVICE, {1, 7}},
        {{opReadZona, 13}, false, ppZONE, {0, 13}},
        {{opReadUscita, 2}, false, ppPANEL_OUTPUT, {2, 0}},
        {{opReadTabellaOraLegale}, false, ppDAYLIGHT_SAVING_TIME_TABLE, {1, 0}},
        {{opReadDataOraCentrale}, false, ppDATE_TIME, {0, 0}},
        {{opWritePSTNSiaCodes}, true, ppEVENT_CODE_SIA, {0, 0, true}},
        {{opReadIPEventsData}, false, ppIP_COMMUNICATOR_EVENTS, {0, 0}},
        {{opWriteIPEventsData}, true, ppIP_COMMUNICATOR_EVENTS, {0, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WholePanelOpName(c.call.op).toStdString());
        EmmErrorCode errorCode = mmeWRONG_DATA_RECEIVED;
        EXPECT_TRUE(link.Execute(c.call, errorCode)) << link.LastAdditionalErrorInfo().toStdString();
        EXPECT_EQ(errorCode, mmeNONE);
        const QList<SimPageRequest> requests = c.write ? panels.sim().PageWrites(c.page) : panels.sim().PageReads(c.page);
        EXPECT_TRUE(requests.contains(c.request));
    }
    EXPECT_TRUE(panels.sim().WritingEnds().isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MessageManagerWholePanelLink, FailureShowsTheCodeAndTheDetail)
{
    ASSERT_TRUE(panels.sim().Started());
    // The panel refuses its language name pages only.
    panels.sim().Control(QStringLiteral("mode ErrorReply:0x0F@0xBE02/6"));
    EmmErrorCode errorCode = mmeNONE;
    EXPECT_FALSE(link.Execute({EWholePanelOp::opReadPanelLanguagesNames}, errorCode));
    EXPECT_EQ(errorCode, mmeERROR_MESSAGE_RECEIVED);
    const QString detail = link.LastAdditionalErrorInfo();
    EXPECT_EQ(detail, MessageManagerOf(*panel).LastAdditionalErrorInfo());
    EXPECT_FALSE(detail.isEmpty());

    link.ShowErrorMessageDialog(errorCode);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgDlgType::Error);
    EXPECT_EQ(messages.shown[0].caption, u"Error");
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("Received an error message from Panel\r\n") + detail);
    ASSERT_EQ(messages.shown[0].buttons.size(), 1);
    EXPECT_EQ(messages.shown[0].buttons[0].button, MsgDlgBtn::OK);

    EXPECT_TRUE(link.Execute({EWholePanelOp::opReadDataOraCentrale}, errorCode));  // other pages still read
}

// The bridged read of the PSTN board is one call of dozens of exchanges: the event loop turns
// after each of them (a zero timer fires once a turn), and only while the link's call runs.
TEST_F(MessageManagerWholePanelLink, EventLoopTurnsAfterEachExchangeOfACall)
{
    ASSERT_TRUE(panels.sim().Started());
    int turns = 0;
    QTimer everyTurn;
    everyTurn.setInterval(0);
    QObject::connect(&everyTurn, &QTimer::timeout, [&turns] { ++turns; });
    everyTurn.start();

    const QString exchange = QStringLiteral("pty RX");
    const int before = panels.sim().CountLog(exchange);
    EmmErrorCode errorCode = mmeWRONG_DATA_RECEIVED;
    ASSERT_TRUE(link.Execute({EWholePanelOp::opReadPSTNBridgedData}, errorCode));
    const int exchanges = panels.sim().CountLog(exchange) - before;
    EXPECT_GT(exchanges, 20);
    EXPECT_EQ(turns, exchanges);

    // Outside the link's calls the manager's exchanges leave the event loop alone.
    const int turnsAfterRun = turns;
    ASSERT_TRUE(MessageManagerOf(*panel).ReadDataOraCentrale(errorCode, false));
    EXPECT_EQ(turns, turnsAfterRun);
}
