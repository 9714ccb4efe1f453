// The clock page's reads and sends against the simulated panel on its pty: the date and time
// as one single page, the panel then reporting the sent clock, and the
// daylight-saving table sent with an hour still open in its overlay and read back.
#include "pages/options_comm_log/clock/frame_clock_page.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/sim_panel_fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class ClockPageSim : public ::testing::Test, public SimPage<TFrameClockPage>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        Open();
    }
};

TEST_F(ClockPageSim, DateAndTimeGoAsOneSinglePageAndComeBack)
{
    const QDateTime sent(QDate(2025, 3, 4), QTime(5, 6, 7), Qt::UTC);
    page.CurrentDate->setDate(sent.date());
    page.currentTime->setTime(sent.time());
    RunCommand(page.tbtnDownloadCurrentTime);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    const QStringList writes = JournalWrites(JournalFromHere());
    // A single-page write needs no writing end: the message manager sends none after it, even
    // when asked for one.
    EXPECT_EQ(writes, QStringList{u"SINGLE 5"_s});

    panel->PanelTime = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    page.tbtnUpdateCurrentTime->click();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    // The simulated panel's clock runs on from the sent time.
    EXPECT_GE(panel->PanelTime, sent);
    EXPECT_LT(panel->PanelTime, sent.addSecs(3600));
    EXPECT_EQ(page.CurrentDate->date(), sent.date());
    EXPECT_FALSE(host.busy);
}

TEST_F(ClockPageSim, TheTableIsSentWithAnOpenHourAndReadBack)
{
    const QModelIndex hour = page.GridModel().index(2, TDaylightSavingGridModel::colSpringHour);
    page.sgrdDaylightSavingTimes->setCurrentIndex(hour);
    emit page.sgrdDaylightSavingTimes->clicked(hour);
    page.cmbTimeEdit->setCurrentIndex(4);  // chosen, the list not yet left
    RunCommand(page.tbtnDownloadTimetable);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    const QStringList writes = JournalWrites(JournalFromHere());
    ASSERT_FALSE(writes.isEmpty());
    EXPECT_EQ(writes.last(), u"END"_s);
    EXPECT_EQ(writes.count(u"END"_s), 1);
    EXPECT_EQ(panel->DaylightSavingTimeTable[2].summer.time(), QTime(4, 0));
    const TDaylightSavingTimeTable sent = panel->DaylightSavingTimeTable;

    panel->ResetDaylightSavingTimeTable(0);
    page.tbtnUpdateTimeTable->click();
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    for (int row = 0; row < kDaylightSavingTimeEntries; ++row) {
        EXPECT_EQ(panel->DaylightSavingTimeTable[row].summer, sent[row].summer) << row;
        EXPECT_EQ(panel->DaylightSavingTimeTable[row].winter, sent[row].winter) << row;
    }
    EXPECT_EQ(page.GridModel().index(2, TDaylightSavingGridModel::colSpringHour).data(TDaylightSavingGridModel::kValueRole).toTime(),
              QTime(4, 0));
}
}  // namespace
