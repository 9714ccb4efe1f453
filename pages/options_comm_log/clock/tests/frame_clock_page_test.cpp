// The clock page with real widgets offscreen: the built-in table after the reset question
// (checked against Python's calendar), editing cells through the overlays, an unchecked table,
// and opening then closing the page leaving the panel's table as it was.
#include "pages/options_comm_log/clock/frame_clock_page.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QProcess>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <random>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using Grid = TDaylightSavingGridModel;

// Each test gets a second-family panel with no link, scripted answers for the message boxes, and a
// page opened on the panel in SetUp. Members are built in declaration order, so the panel exists
// before the host that takes it by reference and before the page is opened.
class ClockPage : public ::testing::Test
{
protected:
    void SetUp() override { OpenPage(page, host, *panel); }
    // The user clicks the cell (it becomes current, then its overlay opens).
    void ClickCell(int row, int column)
    {
        const QModelIndex cell = page.GridModel().index(row, column);
        page.sgrdDaylightSavingTimes->setCurrentIndex(cell);
        // Emitting clicked directly reaches the page's handlers without any mouse event being
        // delivered.
        emit page.sgrdDaylightSavingTimes->clicked(cell);
    }
    // Reads a cell's raw value through kValueRole rather than its shown text: a QDate, QTime or
    // year int, depending on the column.
    QVariant Cell(int row, int column) const { return page.GridModel().index(row, column).data(Grid::kValueRole); }

    OfflinePanels panels;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    TestPageHost host{*panel};
    TFrameClockPage page;
};

// The last Sunday of the month in 2020, as Python's calendar gives it.
QDate LastSunday2020(int month)
{
    // Runs a python3 process. waitForFinished(-1) waits with no time limit, and a failed start or
    // run gives an invalid QDate, which then fails every comparison that uses it.
    QProcess python;
    // monthcalendar gives weeks Monday first, with 0 for days outside the month, so the largest
    // entry in the Sunday column is the month's last Sunday: 29 for March 2020 and 25 for October.
    python.start(u"python3"_s, {u"-c"_s, u"import calendar; print(max(w[6] for w in calendar.monthcalendar(2020, %1)))"_s.arg(month)});
    if (!python.waitForFinished(-1))
        return {};
    return QDate(2020, month, QString::fromLatin1(python.readAllStandardOutput()).trimmed().toInt());
}

TEST_F(ClockPage, ResetAfterYesGivesTheBuiltInTable)
{
    // Starting from an empty table, a No answer must leave it empty, so row 7's spring day stays
    // an invalid date.
    panel->DaylightSavingTimeTable = {};
    page.DataToForm();
    dialogs.answers.push_back(MsgDlgBtn::No);
    page.tbtnTimeTableDefaults->click();
    EXPECT_EQ(Cell(7, Grid::colSpringDay).toDate(), QDate());

    // The Yes answer fills the built-in table. Rows 0 and 11 hold 2013 and 2024, and row 7 holds
    // 2020, with spring at 02:00 on the last Sunday of March and autumn at 03:00 on the last
    // Sunday of October.
    dialogs.answers.push_back(MsgDlgBtn::Yes);
    page.tbtnTimeTableDefaults->click();
    // Both clicks asked the question, the second one under the reset caption.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown.last().caption, u"Reset table to factory defaults"_s);
    EXPECT_EQ(Cell(0, Grid::colYear).toInt(), 2013);
    EXPECT_EQ(Cell(11, Grid::colYear).toInt(), 2024);
    EXPECT_EQ(Cell(7, Grid::colYear).toInt(), 2020);
    EXPECT_EQ(Cell(7, Grid::colSpringDay).toDate(), LastSunday2020(3));
    EXPECT_EQ(Cell(7, Grid::colSpringDay).toDate(), QDate(2020, 3, 29));
    EXPECT_EQ(Cell(7, Grid::colSpringHour).toTime(), QTime(2, 0));
    EXPECT_EQ(Cell(7, Grid::colAutumnDay).toDate(), LastSunday2020(10));
    EXPECT_EQ(Cell(7, Grid::colAutumnDay).toDate(), QDate(2020, 10, 25));
    EXPECT_EQ(Cell(7, Grid::colAutumnHour).toTime(), QTime(3, 0));
    // The reset also marks the panel's table valid and leaves the host not busy.
    EXPECT_TRUE(panel->DaylightSavingTimeTableValid);
    EXPECT_FALSE(host.busy);
}

TEST_F(ClockPage, EditedCellsReachTheModelAndTheYearFollowsTheEditedDate)
{
    // Clicking an autumn-day cell opens the date overlay on that row's winter date; changing the
    // date updates the year column at once, before any FormToData.
    ClickCell(3, Grid::colAutumnDay);
    ASSERT_FALSE(page.dtpDateEdit->isHidden());
    EXPECT_EQ(page.dtpDateEdit->date(), panel->DaylightSavingTimeTable[3].winter.date());
    page.dtpDateEdit->setDate(QDate(2031, 10, 26));
    EXPECT_EQ(Cell(3, Grid::colYear).toInt(), 2031);

    // Moving to the hour column hides the date overlay and shows the hour list; index 5 is 05:00,
    // as the later check on the stored winter time shows, and activated commits it.
    ClickCell(3, Grid::colAutumnHour);
    EXPECT_TRUE(page.dtpDateEdit->isHidden());
    ASSERT_FALSE(page.cmbTimeEdit->isHidden());
    page.cmbTimeEdit->setCurrentIndex(5);
    emit page.cmbTimeEdit->activated(5);

    // FormToData writes both edits into the panel's entry 3 as one UTC date-time.
    page.FormToData();
    EXPECT_EQ(panel->DaylightSavingTimeTable[3].winter, QDateTime(QDate(2031, 10, 26), QTime(5, 0), Qt::UTC));
    // Refilled from the model, column 0 is the spring year again.
    page.DataToForm();
    EXPECT_EQ(Cell(3, Grid::colYear).toInt(), panel->DaylightSavingTimeTable[3].summer.date().year());
}

TEST_F(ClockPage, AnUncheckedTableStoresOnlyTheFlag)
{
    // The table is saved before the edit, to show that nothing but the flag gets stored.
    const TDaylightSavingTimeTable before = panel->DaylightSavingTimeTable;
    // Unticking the box hides the table group, yet the hidden grid still accepts an edit;
    // FormToData must drop that edit and store only the false flag.
    page.chkUsaOraLegale->click();
    EXPECT_TRUE(page.gbDaylightSavingTable->isHidden());
    ClickCell(0, Grid::colSpringHour);
    page.cmbTimeEdit->setCurrentIndex(9);
    emit page.cmbTimeEdit->activated(9);
    page.FormToData();
    EXPECT_FALSE(panel->DaylightSavingTimeTableValid);
    EXPECT_EQ(panel->DaylightSavingTimeTable[0].summer, before[0].summer);
}

TEST_F(ClockPage, OpeningShowsTheComputersClock)
{
    // Opening the page copies the computer's clock, as the offline fixture reports it, into the
    // panel and into both editors.
    EXPECT_EQ(panel->PanelTime, panels.Now());
    EXPECT_EQ(page.CurrentDate->date(), panels.Now().date());
    EXPECT_EQ(page.currentTime->time(), panels.Now().time());
}

// Opening the page, visiting both tabs and closing it leaves the table and its flag as they
// were; the panel's clock value is set to the computer's on opening by design and is no part of
// the installation file.
TEST_F(ClockPage, ViewThenSaveIsIdentity)
{
    // Three fixed seeds give repeatable random tables: years 2009 to 2200, any 16-bit control
    // word, spring minutes anywhere in the hour, and autumn times on the hour.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        auto viewed = NewSecondFamilyPanel();
        for (auto& entry : viewed->DaylightSavingTimeTable) {
            const int year = pick(2009, 2200);
            entry.ctrl = static_cast<quint16>(pick(0, 0xFFFF));
            entry.summer = QDateTime(QDate(year, 3, pick(1, 31)), QTime(pick(0, 23), pick(0, 59)), Qt::UTC);
            entry.winter = QDateTime(QDate(year, 10, pick(1, 31)), QTime(pick(0, 23), 0), Qt::UTC);
        }
        viewed->DaylightSavingTimeTableValid = true;
        // The panel's XML is taken before viewing; visiting tab 1 and back and then calling
        // FormToData must reproduce it exactly, control words included.
        const QString before = XmlOf(*viewed, "panel");
        TestPageHost viewHost(*viewed);
        TFrameClockPage view;
        OpenPage(view, viewHost, *viewed);
        view.pcTabPages->setCurrentIndex(1);
        view.pcTabPages->setCurrentIndex(0);
        view.FormToData();
        EXPECT_EQ(XmlOf(*viewed, "panel"), before) << "seed " << seed;
    }
}
}  // namespace

namespace {
// A real-time host still lets the page open but refuses edits: the three groups are disabled, and
// the four read and send buttons carry the real-time refusal as their status tip.
TEST(ClockPageRealTime, EveryControlIsDisabledWithTheRefusalHints)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    RealTimePageHost host;
    TFrameClockPage page;
    OpenPage(page, host, *panel);
    for (QGroupBox* group : {page.gbDateTime, page.gbDaylightSaving, page.gbDaylightSavingTable})
        EXPECT_FALSE(group->isEnabled()) << group->objectName().toStdString();
    for (QToolButton* button : {page.tbtnUpdateCurrentTime, page.tbtnDownloadCurrentTime, page.tbtnUpdateTimeTable,
                                page.tbtnDownloadTimetable}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_EQ(button->statusTip(), u"Operation not possible during Real Time"_s) << button->objectName().toStdString();
    }
    // The defaults button is disabled too, though the test checks no tip for it.
    EXPECT_FALSE(page.tbtnTimeTableDefaults->isEnabled());
}
}  // namespace
