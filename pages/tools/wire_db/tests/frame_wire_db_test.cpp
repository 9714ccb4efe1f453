// The wire database tab with real widgets and scripted dialogs: add, edit (from the toolbar
// and from a row's Id), cancel, delete with its question, legacy import and the CSV export
// read back by Python's csv.
#include "pages/tools/wire_db/frame_wire_db.h"

#include "app/shell/qon_core.h"
#include "app/widgets/tspin_edit.h"
#include "common/generic_model/wire.h"
#include "pages/tools/tests/tool_page_fixture.h"
#include "pages/tools/wire_db/frm_wire_editor.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// One wire as plain values, compared as a whole so that a whole list can be checked in one
// EXPECT_EQ.
struct SWire {
    QString description;
    double resistance;
    double section;
    bool operator==(const SWire&) const = default;
};

class WireDbTab : public ::testing::Test
{
protected:
    // The test's own list is linked before LinkInstallation, because that is where the model is
    // pointed at Wires() and the manager is made.
    void Open()
    {
        page.LinkHost(&host);
        page.LinkWires(&wires);
        // A null installation still makes the manager.
        page.LinkInstallation(nullptr);
        page.ComputeVisibility();
        page.DataToForm();
        page.show();
    }

    void AddWire(const QString& description, double resistance, double section)
    {
        auto wire = std::make_unique<TWire>(description);
        wire->SetResistance_Ohm_per_Km(resistance);
        wire->SetSection_mm(section);
        wires.push_back(std::move(wire));
    }

    // A snapshot of the list by value, so later changes to the wires do not change what was
    // captured.
    QList<SWire> Wires() const
    {
        QList<SWire> list;
        for (const auto& wire : wires)
            list.append({wire->name(), wire->Resistance_Ohm_per_Km(), wire->Section_mm()});
        return list;
    }

    // The next editor: types the description and values, then presses OK or Cancel; the
    // caption it was shown with is kept.
    void ScriptEditor(const QString& description, const QString& resistance, bool ok)
    {
        // Runs when the page opens its next modal form through the scripted dialogs; what it
        // returns stands for that form's result.
        dialogs.forms.push_back([=, this](QDialog& dialog) {
            auto& editor = dynamic_cast<TfrmWireEditor&>(dialog);
            captions << editor.windowTitle();
            editor.eWireDescription->setText(description);
            editor.bseWireResistance->EditBox()->setText(resistance);
            // Focus goes to the typed spin box, so OK's move of focus to the toolbar makes it take
            // the typed text.
            editor.bseWireResistance->EditBox()->setFocus();
            (ok ? editor.tbtnOk : editor.tbtnCancel)->trigger();
            // Accepted after OK, Rejected after Cancel.
            return editor.result();
        });
    }

    PanelTestServices services;
    ScriptedDialogs dialogs;
    BarePageHost host;
    // Declared before the page, so the list is destroyed after the page that points at it.
    TWireList wires;
    TFrameWireDb page;
    QStringList captions;
};
} // namespace

TEST_F(WireDbTab, AddingToAnEmptyListNumbersTheFirstWire)
{
    Open();
    EXPECT_FALSE(page.tbtnEdit->isEnabled());
    EXPECT_FALSE(page.tbtnRemoveWireFromDb->isEnabled());
    // Only the resistance is typed, so the section keeps the new wire's default of 1.5.
    ScriptEditor(u"FG4OHM2"_s, u"13.5"_s, true);
    page.tbtnAddWireToDb->trigger();

    EXPECT_EQ(captions, QStringList{u"New - Wire #1"_s});
    EXPECT_EQ(Wires(), (QList<SWire>{{u"FG4OHM2"_s, 13.5, 1.5}}));
    EXPECT_EQ(page.model.index(0, 0).data().toString(), u"1");
    // The model shows the typed 13.5 with two decimals.
    EXPECT_EQ(page.model.index(0, 2).data().toString(), u"13.50");
    // DataToForm made the new last row current, which turns edit and delete on.
    EXPECT_TRUE(page.tbtnEdit->isEnabled());
    EXPECT_TRUE(page.tbtnRemoveWireFromDb->isEnabled());
}

TEST_F(WireDbTab, CancelLeavesTheWireAndOkTakesTheEditFromToolbarOrId)
{
    AddWire(u"A"_s, 10, 1);
    AddWire(u"B"_s, 20, 2);
    Open();
    page.sgWireDb->selectRow(0);
    // The cancelled edit still records its caption "Editor - Wire #1" but changes no wire.
    ScriptEditor(u"changed"_s, u"55"_s, false);
    page.tbtnEdit->trigger();
    EXPECT_EQ(Wires(), (QList<SWire>{{u"A"_s, 10, 1}, {u"B"_s, 20, 2}}));

    ScriptEditor(u"B2"_s, u"21"_s, true);
    // The Id of row index 1 opens "Editor - Wire #2".
    emit page.sgWireDb->clicked(page.model.index(1, 0));
    EXPECT_EQ(captions, (QStringList{u"Editor - Wire #1"_s, u"Editor - Wire #2"_s}));
    EXPECT_EQ(Wires()[1].description, u"B2");
    EXPECT_EQ(dialogs.formsShown.size(), 2);

    // A click outside the Id column opens no editor, so the count stays at 2.
    emit page.sgWireDb->clicked(page.model.index(1, 1));
    EXPECT_EQ(dialogs.formsShown.size(), 2);
}

TEST_F(WireDbTab, DeletingAsksFirstAndNoKeepsTheList)
{
    AddWire(u"A"_s, 10, 1);
    AddWire(u"B"_s, 20, 2);
    Open();
    page.sgWireDb->selectRow(0);
    // The answers are used in order: No for the first question, Yes for the second.
    dialogs.answers = {MsgDlgBtn::No, MsgDlgBtn::Yes};
    page.tbtnRemoveWireFromDb->trigger();
    EXPECT_EQ(Wires().size(), 2);
    page.tbtnRemoveWireFromDb->trigger();
    EXPECT_EQ(Wires(), (QList<SWire>{{u"B"_s, 20, 2}}));
    ASSERT_EQ(dialogs.shown.size(), 2);
    // Row 1 is named from 1, with a blank line before the question.
    EXPECT_EQ(dialogs.shown[0].message, u"This operation will remove the element #1\n\nDo you want to continue?");
    EXPECT_EQ(dialogs.shown[0].defaultButton, MsgDlgBtn::No);
}

TEST_F(WireDbTab, AfterAnEditOrADeleteTheLastRowIsSelected)
{
    AddWire(u"A"_s, 10, 1);
    AddWire(u"B"_s, 20, 2);
    AddWire(u"C"_s, 30, 3);
    Open();
    page.sgWireDb->selectRow(0);
    ScriptEditor(u"A2"_s, u"11"_s, true);
    page.tbtnEdit->trigger();
    EXPECT_EQ(Wires()[0].description, u"A2");
    // After editing row 0 of three, the last row (index 2) is current, not the edited one.
    EXPECT_EQ(page.sgWireDb->currentIndex().row(), 2);

    page.sgWireDb->selectRow(0);
    dialogs.answers = {MsgDlgBtn::Yes};
    page.tbtnRemoveWireFromDb->trigger();
    EXPECT_EQ(Wires().size(), 2);
    // After deleting from three rows, the new last index is 1.
    EXPECT_EQ(page.sgWireDb->currentIndex().row(), 1);
}

TEST_F(WireDbTab, ImportAppendsTheWiresOfALegacyFile)
{
    AddWire(u"A"_s, 10, 1);
    Open();
    QTemporaryDir folder;
    const QString file = folder.filePath(u"old.qvw"_s);
    // A single zeroed record holding a name prefixed by its length, 3, and two little-endian
    // doubles at offsets 56 and 64; the expectation reads them back as name, resistance and
    // section.
    QByteArray record(TWire::kLegacyRecordSize, '\0');
    record[0] = 3;
    record.replace(1, 3, "OLD");
    qToLittleEndian(24.5, record.data() + 56);
    qToLittleEndian(0.75, record.data() + 64);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(record);
    out.close();
    dialogs.fileAnswers.push_back(file);
    page.tbtnLoadWireDb->trigger();
    // The imported wire follows the one that was already there.
    EXPECT_EQ(Wires(), (QList<SWire>{{u"A"_s, 10, 1}, {u"OLD"_s, 24.5, 0.75}}));
    EXPECT_EQ(page.model.rowCount(), 2);
}

TEST_F(WireDbTab, ExportQuotesAQuoteACommaAndALineBreakSoPythonReadsThemBack)
{
    // A quote and a comma in one description, and a line break in the next, to test the CSV
    // quoting.
    AddWire(u"say \"2x1.5\", shielded"_s, 12.25, 1.5);
    AddWire(u"two\nlines"_s, 7, 2.5);
    Open();
    QTemporaryDir folder;
    const QString file = folder.filePath(u"wires.csv"_s);
    dialogs.fileAnswers.push_back(file);
    page.tbtnPrintWireDb->trigger();

    EXPECT_EQ(dialogs.fileRequests[0].caption, u"Print Wire DB to file");
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Successfully exported to file\n"_s + file});
    // The busy flag is released after a successful export.
    EXPECT_FALSE(host.busy);
    const QList<QStringList> expected = {
        {u"Id"_s, u"Description"_s, u"Resistance [Ohm/Km]"_s, u"Section [mm]"_s},
        {u"1"_s, u"say \"2x1.5\", shielded"_s, u"12.25"_s, u"1.50"_s},
        {u"2"_s, u"two\nlines"_s, u"7.00"_s, u"2.50"_s},
    };
    // The header row comes first; numbers are written with two decimals, e.g. 7 as "7.00";
    // Python's reader, given the list separator, must return the exact texts.
    EXPECT_EQ(ReadCsvWithPython(file, TQONCore::ListSeparator()), expected);
}

TEST_F(WireDbTab, ATargetWhoseFolderIsAFileIsReportedAndLeavesNoFile)
{
    AddWire(u"A"_s, 10, 1);
    Open();
    QTemporaryDir folder;
    // A plain file used as the folder, so writing beneath it must fail.
    const QString notAFolder = folder.filePath(u"plain"_s);
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString file = notAFolder + u"/wires.csv"_s;
    dialogs.fileAnswers.push_back(file);
    page.tbtnPrintWireDb->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    // The class name is followed directly by the fixed failure text, with no space between them.
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(u"QvExceptionWire Database Export failed, with message : "_s))
        << dialogs.Messages()[0].toStdString();
    EXPECT_TRUE(dialogs.Messages()[0].contains(file));
    // Only "plain" is left in the folder: the failed export created no file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{u"plain"_s});
    EXPECT_EQ(Wires().size(), 1);
    EXPECT_FALSE(host.busy);
    // The progress area is hidden again even after a failure.
    EXPECT_TRUE(host.progress.isHidden());
}
