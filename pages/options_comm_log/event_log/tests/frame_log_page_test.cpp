// The event-log page with real widgets offscreen and scripted dialogs: the filter panel's
// gates and buttons, the filter button after a refill, clearing, the hidden byte dump, and the
// file commands (export, import, refusals, damaged files, the CSV of the shown rows).
#include "pages/options_comm_log/event_log/frame_log_page.h"

#include "app/installation_view/installation_progress.h"
#include "common/generic_model/log_entry.h"
#include "pages/options_comm_log/event_log/tests/event_log_fixture.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// These are the same five records as the model test's, with defaults where a field is unused.
// Tests compare the panel's log with this list after an import or a refused one.
QList<QByteArray> Records()
{
    return {
        LogRecord({.panel = 62, .address = 4, .eventClass = 2, .zone = 3}),
        LogRecord({.panel = 62, .address = 5, .eventClass = 1, .zone = 3, .phisicalLoop = 1}),
        LogRecord({.panel = 50, .loop = 1, .eventClass = 10, .zone = 7}),
        LogRecord({.panel = 62, .loop = 255, .eventClass = 5}),
        LogRecord({.panel = 49, .eventClass = 9}),
    };
}

// The panel's log is filled before the page opens, so the page starts with five rows. Dialogs are
// scripted: file and button answers are queued before each click, and the shown messages are kept.
class LogPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPanelLog(*panel, Records());
        OpenPage(page, host, *panel);
    }

    int Rows() const { return page.Model().rowCount(); }
    // Returns the raw bytes of the panel's log in order, directly comparable with Records().
    QList<QByteArray> Log() const
    {
        QList<QByteArray> bytes;
        for (const auto& entry : panel->PanelLog())
            bytes << entry->RawData();
        return bytes;
    }
    // Returns an empty string when no message was shown, so a comparison fails instead of reading
    // past an empty list.
    QString LastMessage() const { return dialogs.Messages().isEmpty() ? QString() : dialogs.Messages().last(); }

    OfflinePanels panels;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    // host is built from *panel, and members initialise in declaration order. So panel must stay
    // declared above host, and page below it.
    TestPageHost host{*panel};
    TFrameLogPage page;
    ScratchFolder folder;
};

// At first only the panel checkbox is live. Ticking it enables loop and zone, and ticking loop
// enables device. Unticking the panel unticks the others, disables every list and clears each
// list's selection to -1.
TEST_F(LogPage, ThePanelFilterGatesLoopAndZoneAndTheLoopFilterTheDevice)
{
    page.tbtnFilter->click();
    EXPECT_FALSE(page.pnlFilterDefinition->isHidden());
    EXPECT_TRUE(page.chkShowPanel->isEnabled());
    for (QWidget* gated : std::initializer_list<QWidget*>{page.chkShowLoop, page.chkShowZone, page.chkShowDevice, page.cmbPanel,
                                                          page.cmbLoop, page.cmbDevice, page.cmbZone})
        EXPECT_FALSE(gated->isEnabled()) << gated->objectName().toStdString();
    EXPECT_EQ(page.cmbPanel->itemText(0), u"MASTER"_s);
    // The panel list holds the master plus one item per slave. The loop list holds one item per
    // physical loop, and the zone list one per zone.
    EXPECT_EQ(page.cmbPanel->count(), 1 + panel->Num_Slaves());
    EXPECT_EQ(page.cmbLoop->count(), panel->TOTAL_PHISICAL_LOOPS_NUM());
    EXPECT_EQ(page.cmbZone->count(), panel->ZONES_NUM());

    page.chkShowPanel->click();
    EXPECT_EQ(page.cmbPanel->currentIndex(), 0);
    EXPECT_TRUE(page.chkShowLoop->isEnabled());
    EXPECT_TRUE(page.chkShowZone->isEnabled());
    EXPECT_FALSE(page.chkShowDevice->isEnabled());
    page.chkShowLoop->click();
    EXPECT_EQ(page.cmbLoop->currentIndex(), 0);
    EXPECT_TRUE(page.chkShowDevice->isEnabled());
    page.chkShowZone->click();
    EXPECT_EQ(page.cmbZone->currentIndex(), 0);

    page.chkShowPanel->click();
    for (QCheckBox* box : {page.chkShowLoop, page.chkShowZone, page.chkShowDevice})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    for (QComboBox* list : {page.cmbPanel, page.cmbLoop, page.cmbZone, page.cmbDevice}) {
        EXPECT_FALSE(list->isEnabled()) << list->objectName().toStdString();
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    }
}

TEST_F(LogPage, ApplyFiltersAndARefillClearsThemAndTheButton)
{
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(page.FilterButtonImage(), TFrameLogPage::kFilterImage);
    page.tbtnFilter->click();
    page.chkShowPanel->click();
    // Unchecking item 0 hides Restore, so ClassFilter is bits 1 and 10. Of the master's records
    // (classes 2, 1 and 5), this leaves 2 rows.
    page.clbClassFilters->item(0)->setCheckState(Qt::Unchecked);  // Restore: classes 1 and 10
    page.btnFilterApply->click();
    EXPECT_TRUE(page.pnlFilterDefinition->isHidden());
    EXPECT_EQ(page.Filter().UserFilterPanel, 62);
    EXPECT_EQ(page.Filter().ClassFilter, (1 << 1) | (1 << 10));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(page.FilterButtonImage(), TFrameLogPage::kFilterSetImage);

    // Cancel keeps the filters; Restore clears them and leaves the panel open.
    page.tbtnFilter->click();
    EXPECT_EQ(page.clbClassFilters->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(page.chkShowPanel->isChecked());
    page.btnFilterCancel->click();
    EXPECT_EQ(Rows(), 2);
    page.tbtnFilter->click();
    page.btnFilterReset->click();
    EXPECT_FALSE(page.pnlFilterDefinition->isHidden());
    EXPECT_FALSE(page.chkShowPanel->isChecked());
    EXPECT_EQ(page.FilterButtonImage(), TFrameLogPage::kFilterImage);
    page.btnFilterApply->click();
    EXPECT_EQ(Rows(), 5);

    // A read or an import refills the page: the filters and the button's picture go.
    page.tbtnFilter->click();
    page.chkShowPanel->click();
    page.btnFilterApply->click();
    EXPECT_EQ(page.FilterButtonImage(), TFrameLogPage::kFilterSetImage);
    // DataToForm stands in for a read or an import refilling the page. It resets the filter to its
    // default and restores the plain picture.
    page.DataToForm();
    EXPECT_EQ(page.Filter(), SLogFilter());
    EXPECT_EQ(page.FilterButtonImage(), TFrameLogPage::kFilterImage);
    EXPECT_EQ(Rows(), 5);
}

// Delete empties both the panel's log and the grid without showing any dialog.
TEST_F(LogPage, ClearingAsksNothing)
{
    page.tbtnDeleteLog->click();
    EXPECT_TRUE(panel->PanelLog().empty());
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// A plain press followed by a double click shows nothing. A press with Shift, Alt and Ctrl before
// the double click shows "[1] - " and the entry's bytes in spaced upper-case hex.
TEST_F(LogPage, BytesShowOnlyAfterAClickWithShiftAltAndCtrl)
{
    const QModelIndex first = page.Model().index(0, 1);
    page.sgPanelLog->setCurrentIndex(first);
    QTest::mousePress(page.sgPanelLog->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    emit page.sgPanelLog->doubleClicked(first);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    QTest::mousePress(page.sgPanelLog->viewport(), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier,
                      QPoint(5, 5));
    page.sgPanelLog->setCurrentIndex(first);
    emit page.sgPanelLog->doubleClicked(first);
    EXPECT_EQ(LastMessage(), u"[1] - "_s + QString::fromLatin1(Records()[0].toHex(' ').toUpper()));
}

TEST_F(LogPage, ExportingAnEmptyLogDoesNothingAndFreesTheFlag)
{
    // With the log cleared, neither export command asks for a file, and the busy flag is released.
    page.tbtnDeleteLog->click();
    page.tbtnExportLogToFile->click();
    page.tbtnPrintToFile->click();
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());
    EXPECT_FALSE(host.busy);
}

TEST_F(LogPage, ExportedThenImportedThroughThePage)
{
    const QString path = folder.Path(u"log.xmc"_s);
    // Each file dialog takes the next queued path. The first export to a .xmc path saves, and the
    // file request records filter index 2.
    dialogs.fileAnswers = {path};
    page.tbtnExportLogToFile->click();
    EXPECT_EQ(LastMessage(), u"File Saved correctly\n"_s + path);
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].selectedFilter, 2);

    // An existing file: No leaves it alone.
    dialogs.fileAnswers = {path};
    // The second export hits the existing file. Answering No cancels it and leaves the file as it
    // was.
    dialogs.answers = {MsgDlgBtn::No};
    page.tbtnExportLogToFile->click();
    EXPECT_EQ(LastMessage(), u"Operation canceled"_s);

    page.tbtnDeleteLog->click();
    dialogs.fileAnswers = {path};
    // After clearing, the import restores the same raw bytes, five rows and a free busy flag.
    page.tbtnImportLogFromFile->click();
    EXPECT_EQ(LastMessage(), u"File Loaded correctly\n"_s + path);
    EXPECT_EQ(Log(), Records());
    EXPECT_EQ(Rows(), 5);
    EXPECT_FALSE(host.busy);
}

TEST_F(LogPage, TheGridsFontFollowsItsWidthUpToEightPoints)
{
    page.show();
    // The point size grows with the grid's width and stops at 8: 350 px gives 4, 650 gives 7, and
    // 700 or more give 8.
    const std::pair<int, int> cases[] = {{350, 4}, {650, 7}, {700, 8}, {1200, 8}};
    for (const auto& [width, points] : cases) {
        page.sgPanelLog->resize(width, 300);
        EXPECT_EQ(page.sgPanelLog->font().pointSize(), points) << width;
    }
}

TEST_F(LogPage, TheShortColumnsShowTheirWholeTextsAtTheWindowsSize)
{
    page.show();
    // At 958 px, each short column must be wider than the advance of every text shown in it.
    page.sgPanelLog->resize(958, 600);
    const QFontMetrics metrics(page.sgPanelLog->font());
    using M = TEventLogModel;
    for (const int column : {M::colNumber, M::colDate, M::colTime, M::colClass, M::colPanel, M::colLoop, M::colMode}) {
        for (int row = 0; row < Rows(); ++row) {
            const QString text = page.Model().index(row, column).data().toString();
            EXPECT_GT(page.sgPanelLog->columnWidth(column), metrics.horizontalAdvance(text)) << column << ": " << text.toStdString();
        }
    }
}

namespace {
// The bar's position and the normal line each time the bar moves on, as the user sees them.
class ProgressSteps : public QObject
{
public:
    // Filters the bar's events only to watch its paints. It never blocks one.
    explicit ProgressSteps(TInstallationProgress& progress) : progress_(progress) { progress.pbInstallation->installEventFilter(this); }
    QList<std::pair<int, QString>> steps;

protected:
    // Records the position and the second info line on a paint, but only when the position is
    // above zero and differs from the last recorded one. Repeated paints at one position therefore
    // count once. Returning false lets every event through.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const int position = progress_.Position();
        if (event->type() == QEvent::Paint && position > 0 && (steps.isEmpty() || steps.last().first != position))
            steps.append({position, progress_.lblProgressInfo2->text()});
        return false;
    }

private:
    TInstallationProgress& progress_;
};
} // namespace

TEST_F(LogPage, AnXmlExportSavesInTwoStepsAndEndsWithDone)
{
    const ProgressSteps shown(host.progress);
    dialogs.fileAnswers = {folder.Path(u"log.xml"_s)};
    page.tbtnExportLogToFile->click();
    // The expected paints are position 1 with an empty line, 3 while saving the XML and 4 with
    // Done.
    EXPECT_EQ(shown.steps, (QList<std::pair<int, QString>>{{1, QString()}, {3, u"Saving XML file to disk"_s}, {4, u"Done"_s}}));
}

// A .txt path gives two messages: the save error for the unknown extension, then the
// unable-to-save notice. No file is written.
TEST_F(LogPage, AnotherExtensionFailsTwice)
{
    const QString path = folder.Path(u"log.txt"_s);
    dialogs.fileAnswers = {path};
    page.tbtnExportLogToFile->click();
    const QStringList messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].endsWith(u"Log Save failed, with message : Unknown file extension."_s)) << messages[0].toStdString();
    EXPECT_EQ(messages[1], u"Unable to save file\n"_s + path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(host.busy);
}

// Three imports are tried: a file tagged with another panel type, one with a non-numeric idx, and
// a .xmc that is not a zlib stream. Each shows a message and leaves the log and the busy flag
// untouched.
TEST_F(LogPage, RefusedAndDamagedFilesLeaveTheLog)
{
    const QString otherType = folder.Path(u"other.xml"_s);
    WriteFileBytes(otherType, R"(<QONL PanelType="2"/>)");
    const QString badIndex = folder.Path(u"bad.xml"_s);
    WriteFileBytes(badIndex, R"(<QONL><Entry idx="7"/><Entry idx="x"/></QONL>)");
    const QString garbage = folder.Path(u"garbage.xmc"_s);
    WriteFileBytes(garbage, "not a zlib stream");

    dialogs.fileAnswers = {otherType};
    page.tbtnImportLogFromFile->click();
    EXPECT_TRUE(LastMessage().startsWith(u"File contains log for different panel type\n"_s)) << LastMessage().toStdString();

    dialogs.fileAnswers = {badIndex};
    page.tbtnImportLogFromFile->click();
    EXPECT_EQ(LastMessage(), u"Unable to load file\n"_s + badIndex);

    dialogs.fileAnswers = {garbage};
    page.tbtnImportLogFromFile->click();
    EXPECT_FALSE(LastMessage().isEmpty());

    EXPECT_EQ(Log(), Records());
    EXPECT_FALSE(host.busy);
}

TEST_F(LogPage, TheCsvHoldsTheHeaderAndTheShownRows)
{
    page.tbtnFilter->click();
    // Item 1 is Alarm (class 2). Of the six records after the refill, this leaves 5 rows.
    page.clbClassFilters->item(1)->setCheckState(Qt::Unchecked);  // Alarm
    page.btnFilterApply->click();
    // A zone name with a quote and a separator reaches its cell whole.
    panel->GetRawZone(0)->SetName(u"Hall \"A\", east"_s);
    SetPanelLog(*panel, Records() << LogRecord({.eventClass = 6, .zone = 1}));
    page.FillLogGrid();
    const QString path = folder.Path(u"log.csv"_s);
    dialogs.fileAnswers = {path};
    page.tbtnPrintToFile->click();
    EXPECT_EQ(LastMessage(), u"Successfully exported to file\n"_s + path);
    QProcess python;
    // Python's csv reader parses the file and prints each row's field count, its first field and
    // its eleventh (Zone). Each line must match the header or a shown grid row.
    python.start(u"python3"_s, {u"-c"_s, u"import csv, sys\nfor row in csv.reader(open(sys.argv[1], newline='', encoding='utf-8')):"
                                           " print(len(row), row[0], row[10])"_s,
                                path});
    ASSERT_TRUE(python.waitForFinished(60000));
    // Row 4 is the added zone-1 record, since the alarm row above it is hidden.
    const QString zone = page.Model().index(4, TEventLogModel::colZone).data().toString();
    ASSERT_TRUE(zone.contains(u"Hall \"A\", east"_s)) << zone.toStdString();
    QStringList expected = {u"11 N. Zone"_s};
    for (int row = 0; row < Rows(); ++row)
        expected << u"11 %1 %2"_s.arg(page.Model().index(row, 0).data().toString(),
                                      page.Model().index(row, TEventLogModel::colZone).data().toString());
    EXPECT_EQ(Rows(), 5);  // the alarm hidden
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), expected);
}

TEST_F(LogPage, ReadIsRefusedWhileRealTimeRuns)
{
    // A page opened under a host with real time running has its read button disabled, while the
    // fixture's page keeps its button enabled.
    RealTimePageHost realTime;
    TFrameLogPage running;
    OpenPage(running, realTime, *panel);
    EXPECT_FALSE(running.tbtnUploadLog->isEnabled());
    EXPECT_TRUE(page.tbtnUploadLog->isEnabled());
}
}  // namespace
