// The battery tab with real widgets: its table follows the spin boxes and locks unless another
// command is busy, the additional loads are typed in the grid, the worked-out values reach the
// panel, and the CSV export reads back through Python's csv.
#include "pages/tools/battery/frame_battery_calculation.h"

#include "app/shell/qon_core.h"
#include "pages/tools/battery/frame_battery_calculation_manager_qv736.h"
#include "pages/tools/tests/tool_page_fixture.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/panel_model/panel_fixture.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Drives a real battery page linked to a bare host. ScriptedDialogs answers file dialogs and
// records the messages shown.
class BatteryTab : public ::testing::Test
{
protected:
    // The panel starts at 72 h, 30 min and 7 Ah, so the tab has known figures to show.
    BatteryTab()
    {
        panel->SetBatteryStbyTime_H(72);
        panel->SetBatteryAlarmTime_M(30);
        panel->SetBatterySize_Ah(7);
    }

    // The page is sized and shown last because isVisible() stays false for any widget whose window
    // was never shown, and the visibility checks rely on it.
    void Open(TQVPanel& linked)
    {
        page.LinkHost(&host);
        page.LinkPanel(&linked, nullptr);
        page.ComputeVisibility();
        page.DataToForm();
        page.resize(900, 700);
        page.show();
    }

    QStringList ShownRow(int row) const
    {
        QStringList texts;
        for (int column = 0; column < 3; ++column)
            texts << page.model.index(row, column).data().toString();
        return texts;
    }

    // Returns the standby cell of the first "Totals" row, or an empty string if the table has
    // none.
    QString TotalsStandby() const
    {
        for (int row = 0; row < page.model.rowCount(); ++row) {
            if (ShownRow(row)[0] == u"Totals")
                return ShownRow(row)[1];
        }
        return {};
    }

    PanelTestServices services;
    ScriptedDialogs dialogs;
    BarePageHost host;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    // Declared after host and panel, so it is destroyed first, before the objects it is linked to.
    TFrameBatteryCalculation page;
};
} // namespace

// Opening the tab and closing it changes nothing but what the design stores on purpose: with
// the battery type locked, the worked-out capacity becomes the panel's battery size.
TEST_F(BatteryTab, ViewThenSaveChangesOnlyTheWorkedOutCapacity)
{
    // The stored size is kept because FormToData is expected to overwrite it. Restoring it and
    // comparing the XML then shows nothing else changed.
    const quint8 storedSize = panel->BatterySize_Ah();
    const QString before = XmlOf(*panel, "panel");
    Open(*panel);
    page.FormToData();
    EXPECT_EQ(panel->BatterySize_Ah(), page.seBatteryType->value());
    panel->SetBatterySize_Ah(storedSize);
    EXPECT_EQ(XmlOf(*panel, "panel"), before);
}

TEST_F(BatteryTab, ShowsThePanelsFiguresAndLocksTheBatteryByDefault)
{
    Open(*panel);
    EXPECT_EQ(page.seStandByHours->value(), 72);
    EXPECT_EQ(page.seAlarmMinutes->value(), 30);
    EXPECT_TRUE(page.rdbLockBatteryType->isChecked());
    EXPECT_FALSE(page.seBatteryType->isEnabled());
    EXPECT_TRUE(page.seStandByHours->isEnabled());
    EXPECT_FALSE(page.gbPowerSupply->isVisible());
    EXPECT_EQ(ShownRow(0), (QStringList{u" "_s, u"Normal Loads @24V"_s, u"Alarm Loads @24V"_s}));
    EXPECT_TRUE(ShownRow(page.model.rowCount() - 2)[0] == u"Battery Needed:");
    EXPECT_TRUE(ShownRow(page.model.rowCount() - 1)[0] == u"Battery Recharge Time:");
    // Passes if busy was never toggled, or if it was toggled and ended false.
    EXPECT_TRUE(host.busyChanges.isEmpty() || !host.busy);
}

TEST_F(BatteryTab, LockingTheHoursWorksThemOutAndFormToDataStoresThem)
{
    Open(*panel);
    // After the hours lock is clicked, setting the capacity to 7 disables the hours spin box and
    // works them out below the 144 h maximum.
    page.rdbLockStbyHours->click();
    page.seBatteryType->setValue(7);
    EXPECT_FALSE(page.seStandByHours->isEnabled());
    EXPECT_TRUE(page.seBatteryType->isEnabled());
    EXPECT_LT(page.seStandByHours->value(), 144);
    const int hours = page.seStandByHours->value();
    page.FormToData();
    EXPECT_EQ(panel->BatteryStbyTime_H(), hours);
    EXPECT_EQ(panel->BatterySize_Ah(), 7);
    EXPECT_FALSE(host.busy);
}

TEST_F(BatteryTab, ASpinChangeWhileAnotherCommandIsBusyDoesNotRebuild)
{
    Open(*panel);
    const QString before = TotalsStandby();
    // The additional load is raised on the panel directly, so any rebuild changes the standby
    // total. While busy, the spin change leaves the old table; once idle, the next change rebuilds
    // it.
    panel->SetAuxStbyLoad_mA(1000);
    host.busy = true;
    page.seAlarmMinutes->setValue(45);
    EXPECT_EQ(TotalsStandby(), before);
    host.busy = false;
    page.seAlarmMinutes->setValue(50);
    EXPECT_NE(TotalsStandby(), before);
}

TEST_F(BatteryTab, TheAdditionalLoadsAreTypedInTheirRowAndEmptyStoresZero)
{
    Open(*panel);
    // This stays -1 until the table is built, so a positive value shows the grid was filled.
    const int row = page.TheManager()->batteryAdditionalLoadRowIndex;
    ASSERT_GT(row, 0);
    struct Case {
        int column;
        const char* typed;
        double stored;
    };
    // The last case clears column 1 and expects 0 to be stored.
    const Case cases[] = {{1, "25", 25}, {2, "120", 120}, {1, "", 0}};
    for (const Case& c : cases) {
        const QModelIndex cell = page.model.index(row, c.column);
        // Emitting doubleClicked runs the same handler as a real double click, without mouse
        // coordinates.
        emit page.sgBattery->doubleClicked(cell);
        ASSERT_TRUE(page.eAddLoadInput->isVisible());
        page.eAddLoadInput->clear();
        QTest::keyClicks(page.eAddLoadInput, QString::fromLatin1(c.typed));
        QTest::keyClick(page.eAddLoadInput, Qt::Key_Return);
        EXPECT_FALSE(page.eAddLoadInput->isVisible()) << c.typed;
        EXPECT_EQ(c.column == 1 ? panel->AuxStbyLoad_mA() : panel->AuxAlarmLoad_mA(), c.stored) << c.typed;
        // The cell is rebuilt from the stored value with two decimals.
        EXPECT_EQ(page.model.index(row, c.column).data().toString(), QString::number(c.stored, 'f', 2) + u" mA"_s);
    }
    // A double click on the header row must not open the edit box.
    emit page.sgBattery->doubleClicked(page.model.index(0, 1));
    EXPECT_FALSE(page.eAddLoadInput->isVisible());
}

TEST_F(BatteryTab, TheCsvExportReadsBackRowByRowWithTheCommaCaption)
{
    Open(*panel);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"battery.csv"_s);
    // The scripted file dialog returns this queued path.
    dialogs.fileAnswers.push_back(file);
    page.tbtnPrintBatteryCalc->trigger();

    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].caption, u"Print battery calculation to file");
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Successfully exported to file\n"_s + file});
    EXPECT_FALSE(host.busy);
    EXPECT_FALSE(host.progress.isVisible());
    // Python's csv module reads the file with the app's list separator. An independent parser thus
    // checks the quoting of the caption that contains a comma.
    const QList<QStringList> records = ReadCsvWithPython(file, TQONCore::ListSeparator());
    ASSERT_EQ(records.size(), page.model.rowCount());
    const CsvRows expected = page.model.ExportRows();
    for (int row = 0; row < records.size(); ++row)
        EXPECT_EQ(records[row], expected[row]) << row;
    EXPECT_TRUE(std::ranges::any_of(records, [](const QStringList& r) { return r[0] == u"Other Loads (SC/NAC, AUX)"; }));
}

TEST_F(BatteryTab, AFailedWriteNamesTheExceptionInAPlainMessage)
{
    Open(*panel);
    QTemporaryDir folder;
    // The subfolder inside the temporary folder is never created, so the write fails and a message
    // reports it.
    dialogs.fileAnswers.push_back(folder.filePath(u"missing/battery.csv"_s));
    page.tbtnPrintBatteryCalc->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(u"QvExceptionBattery Calculation Save failed, with message : "_s))
        << dialogs.Messages()[0].toStdString();
    EXPECT_FALSE(host.busy);
}

// A first-family panel's batteries are not sized here: a note takes the place of the form and
// its export button, which would neither show nor keep anything. Linked again to a
// second-family panel, the page gets its manager and its controls back.
TEST_F(BatteryTab, AFirstFamilyPanelShowsANoteInPlaceOfTheForm)
{
    std::unique_ptr<TQVPanel> first = NewFirstFamilyPanel();
    const QString note = u"The batteries of this panel are not sized here"_s;
    const struct {
        TQVPanel* linked;
        QString note;
    } links[] = {{first.get(), note}, {panel.get(), QString()}, {first.get(), note}};
    // A separate page that is never linked to a host.
    TFrameBatteryCalculation shown;
    shown.show();
    for (const auto& link : links) {
        shown.LinkPanel(link.linked, nullptr);
        shown.ComputeVisibility();
        shown.DataToForm();
        EXPECT_EQ(ShownNote(shown), link.note);
        EXPECT_EQ(shown.TheManager() != nullptr, link.note.isEmpty());
        const QWidget* controls[] = {shown.tbBatteryActions, shown.gbParameters, shown.gbConstraints, shown.gbBatterySizing};
        for (const QWidget* control : controls)
            EXPECT_EQ(control->isVisible(), link.note.isEmpty()) << control->objectName().toStdString();
    }
}
