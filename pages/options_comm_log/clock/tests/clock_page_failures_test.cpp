// The clock page's four commands when the panel check or the operation itself fails: one
// error box, the busy flag and the progress area given back, real time left alone, the
// model's clock and table as they were before a failed read, and nothing written after a
// failed check.
#include "pages/options_comm_log/clock/frame_clock_page.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/scripted_poller.h"

#include <QDateEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class ClockPageFailures : public ::testing::Test, public SimPage<TFrameClockPage>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        Open();
        host.UsePoller(poller);
    }

    ScriptedPoller poller;
};

TEST_F(ClockPageFailures, EachFailedCommandShowsOneErrorAndLeavesTheModelAsItWas)
{
    const QDateTime clock(QDate(2030, 6, 7), QTime(8, 9, 10), Qt::UTC);
    const struct {
        const char* what;
        QToolButton* TFrameClockPage::*button;
        const char* mode;
        QStringList journal;
    } cases[] = {
        {"date and time read, panel check", &TFrameClockPage::tbtnUpdateCurrentTime, "ErrorReply@0xBE01", {}},
        {"date and time read", &TFrameClockPage::tbtnUpdateCurrentTime, "ErrorReply@0xBE02/5",
         {u"READ 5"_s, u"READ 5"_s, u"READ 5"_s}},
        {"date and time send, panel check", &TFrameClockPage::tbtnDownloadCurrentTime, "ErrorReply@0xBE01", {}},
        {"date and time send", &TFrameClockPage::tbtnDownloadCurrentTime, "ErrorReply@0xBE03/5",
         {u"SINGLE 5"_s, u"SINGLE 5"_s, u"SINGLE 5"_s}},
        {"table read, panel check", &TFrameClockPage::tbtnUpdateTimeTable, "ErrorReply@0xBE01", {}},
        {"table read", &TFrameClockPage::tbtnUpdateTimeTable, "ErrorReply@0xBE02/17",
         {u"READ 17"_s, u"READ 17"_s, u"READ 17"_s}},
        {"table send, panel check", &TFrameClockPage::tbtnDownloadTimetable, "ErrorReply@0xBE01", {}},
    };
    for (const auto& c : cases) {
        panels.sim().Control(u"clear"_s);
        host.errors = {};
        panel->PanelTime = clock;
        panel->ResetDaylightSavingTimeTable(0);
        panel->DaylightSavingTimeTable[2].summer = QDateTime(QDate(2015, 3, 29), QTime(4, 0), Qt::UTC);
        const TDaylightSavingTimeTable table = panel->DaylightSavingTimeTable;
        page.DataToForm();
        RunCommand(page.*c.button, QLatin1StringView(c.mode));
        EXPECT_EQ(host.errors, QList<EmmErrorCode>{mmeERROR_MESSAGE_RECEIVED}) << c.what;
        QStringList journal = JournalFromHere();
        journal.removeAll(u"READ 4"_s);
        journal.removeAll(u"READ 0"_s);
        EXPECT_EQ(journal, c.journal) << c.what;
        EXPECT_EQ(panel->PanelTime, clock) << c.what;
        EXPECT_EQ(page.CurrentDate->date(), clock.date()) << c.what;
        for (int row = 0; row < kDaylightSavingTimeEntries; ++row)
            EXPECT_EQ(panel->DaylightSavingTimeTable[row].summer, table[row].summer) << c.what << " row " << row;
        EXPECT_EQ(dialogs.Messages(), QStringList()) << c.what;
        EXPECT_FALSE(host.busy) << c.what;
        EXPECT_TRUE(host.progress.isHidden()) << c.what;
        EXPECT_EQ(poller.commands, QStringList()) << c.what;
    }
}

// A refused table write is shown once, and one writing end closes the block run it opened, so
// the panel is not left waiting for the rest of the table.
TEST_F(ClockPageFailures, ARefusedTableWriteIsShownAndItsBlockRunClosed)
{
    RunCommand(page.tbtnDownloadTimetable, u"ErrorReply@0xBE04/17"_s);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>{mmeERROR_MESSAGE_RECEIVED});
    const QStringList writes = JournalWrites(JournalFromHere());
    ASSERT_FALSE(writes.isEmpty());
    EXPECT_EQ(writes.last(), u"END"_s);
    EXPECT_EQ(writes.count(u"END"_s), 1);
    EXPECT_EQ(writes.count(u"BLOCK 17"_s), writes.size() - 1);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
    EXPECT_EQ(poller.commands, QStringList());
}
}  // namespace
