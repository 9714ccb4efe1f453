/*
 * Runs the wire database tab. AttachHandlers binds the toolbar actions and clicks on the grid to
 * commands. Every command that changes the list ends in DataToForm, which refreshes the model,
 * makes the last row current and sets the enabling of edit and delete. Rows are numbered from 1
 * throughout, 0 meaning no selection, and row n is element n-1 of the wire list. Add, delete and
 * import run inside RunShowingFailure; edit is bound directly, and export reports its own
 * failures.
 */
#include "pages/tools/wire_db/frame_wire_db_manager.h"

#include "app/dialogs/dialog_service.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/shown_failure.h"
#include "common/generic_model/wire.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/tools/tool_export.h"
#include "pages/tools/wire_db/frm_wire_editor.h"

#include <QAction>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QTableView>

namespace {
// Wide enough for the headers in the console's font.
constexpr int kColumnWidths[] = {40, 240, 160, 110};
// A new wire's resistance (ohm per km) and section (mm²).
constexpr double kNewWireResistance = 13.5;
constexpr double kNewWireSection = 1.5;
} // namespace

TFrameWireDbManager::TFrameWireDbManager(TFrameWireDb* gui) : TGuiManager(gui, typeid(TFrameWireDbManager)) {}

// Translates with the language linked to the page, read at each call.
QString TFrameWireDbManager::Tr(const char* english) const
{
    return ::Tr(TheGui()->LinkedLang(), english);
}

void TFrameWireDbManager::AttachHandlers()
{
    TFrameWireDb* gui = TheGui();
    // Wraps a member command so that anything it raises is passed to RunShowingFailure with the
    // page's language, instead of leaving the slot.
    const auto guarded = [this](void (TFrameWireDbManager::*command)()) {
        return [this, command] { RunShowingFailure(TheGui()->LinkedLang(), [this, command] { (this->*command)(); }); };
    };
    Bind(gui->tbtnAddWireToDb, &QAction::triggered, guarded(&TFrameWireDbManager::tbtnAddWireToDbClick));
    // EditRow ignores row 0, so this does nothing when no row is current.
    Bind(gui->tbtnEdit, &QAction::triggered, [this] { EditRow(SelectedRow()); });
    Bind(gui->tbtnRemoveWireFromDb, &QAction::triggered, guarded(&TFrameWireDbManager::tbtnRemoveWireFromDbClick));
    Bind(gui->tbtnLoadWireDb, &QAction::triggered, guarded(&TFrameWireDbManager::tbtnLoadWireDbClick));
    // Not wrapped, because ExportCsv catches and reports its own failures.
    Bind(gui->tbtnPrintWireDb, &QAction::triggered, [this] { tbtnPrintWireDbClick(); });
    // The Id column is the grid's fixed column: a click on it edits its wire.
    Bind(gui->sgWireDb, &QTableView::clicked, [this](const QModelIndex& index) {
        // index.row() counts from 0 and EditRow from 1, so a click on the second row's Id edits
        // wire #2; clicks on other columns do nothing.
        if (index.column() == 0)
            EditRow(index.row() + 1);
    });
    // Any change of the current row, by mouse or by keyboard, turns edit and delete on or off.
    Bind(gui->sgWireDb->selectionModel(), &QItemSelectionModel::currentRowChanged, [this] { ComputeEnablings(); });
}

void TFrameWireDbManager::CaricaLingua()
{
    TFrameWireDb* gui = TheGui();
    gui->gbWireDatabase->setTitle(Tr("Wire Database"));
    gui->model.LinkLangMngr(gui->LinkedLang());
    // Exactly four columns get widths here, one for each entry of kColumnWidths.
    for (int column = 0; column < 4; ++column)
        gui->sgWireDb->setColumnWidth(column, kColumnWidths[column]);
    // Each hint is a title and a text joined by '|', followed by a fixed "|4" field.
    SetControlHint(gui->tbtnPrintWireDb, Tr("Print to file") + u'|' + Tr("Print Wire DB to file") + QStringLiteral("|4"));
    SetControlHint(gui->tbtnAddWireToDb, Tr("Add Wire") + u'|' + Tr("Add a new wire to Database") + QStringLiteral("|4"));
    SetControlHint(gui->tbtnRemoveWireFromDb,
                   Tr("Delete Wire") + u'|' + Tr("Delete selected element from Database") + QStringLiteral("|4"));
    SetControlHint(gui->tbtnEdit, Tr("Edit Wire") + u'|' + Tr("Modify selected element data") + QStringLiteral("|4"));
    SetControlHint(gui->tbtnLoadWireDb,
                   Tr("Import Lecacy Wire DB") + u'|' + Tr("Import a legacy wire database") + QStringLiteral("|4"));
}

void TFrameWireDbManager::ComputeVisibility()
{
    // This tab hides nothing, so the call is used to apply the texts, the model's language and the
    // column widths again.
    CaricaLingua();
}

// The grid shown again after every change: the last row is selected.
void TFrameWireDbManager::DataToForm()
{
    TFrameWireDb* gui = TheGui();
    gui->model.Refresh();
    // With rows, the last one becomes current; after deleting row 1 of 3, the current index is 1,
    // the new last row.
    if (gui->model.rowCount() > 0)
        gui->sgWireDb->selectRow(gui->model.rowCount() - 1);
    // Comes after the selection is set so that edit and delete match it; with no rows, both are
    // off.
    ComputeEnablings();
}

void TFrameWireDbManager::ComputeEnablings()
{
    TFrameWireDb* gui = TheGui();
    const bool wireSelected = SelectedRow() > 0;
    gui->tbtnEdit->setEnabled(wireSelected);
    gui->tbtnRemoveWireFromDb->setEnabled(wireSelected);
}

int TFrameWireDbManager::SelectedRow() const
{
    const QModelIndex current = TheGui()->sgWireDb->currentIndex();
    // The model's row 0 gives 1; no current index gives 0.
    return current.isValid() ? current.row() + 1 : 0;
}

void TFrameWireDbManager::tbtnAddWireToDbClick()
{
    TFrameWireDb* gui = TheGui();
    // The wire is built outside the list and appended only on OK, so Cancel leaves the list as it
    // was.
    auto wire = std::make_unique<TWire>(Tr("New Wire"));
    wire->SetResistance_Ohm_per_Km(kNewWireResistance);
    wire->SetSection_mm(kNewWireSection);
    // The number the new wire will have: with an empty list the caption is "New - Wire #1".
    const int number = gui->model.rowCount() + 1;
    const QString caption = Tr("New") + QStringLiteral(" - ") + Tr("Wire") + QStringLiteral(" #") + QString::number(number);
    if (!TfrmWireEditor::EditWire(gui, *wire, caption, gui->LinkedLang()))
        return;
    gui->Wires().push_back(std::move(wire));
    DataToForm();
}

void TFrameWireDbManager::EditRow(int row)
{
    TFrameWireDb* gui = TheGui();
    // Rejects 0 (no selection) and anything past the last row before the list is indexed.
    if (row <= 0 || row > gui->model.rowCount())
        return;
    // A reference into the list, so the editor writes straight into the stored wire on OK.
    TWire& wire = *gui->Wires()[static_cast<std::size_t>(row - 1)];
    const QString caption = Tr("Editor") + QStringLiteral(" - ") + Tr("Wire") + QStringLiteral(" #") + QString::number(row);
    // On Cancel the wire and the grid stay as they were.
    if (TfrmWireEditor::EditWire(gui, wire, caption, gui->LinkedLang()))
        DataToForm();
}

void TFrameWireDbManager::tbtnRemoveWireFromDbClick()
{
    TFrameWireDb* gui = TheGui();
    const int row = SelectedRow();
    // With no current row, no question is asked.
    if (row <= 0)
        return;
    const QString question = Tr("This operation will remove the element") + QStringLiteral(" #") + QString::number(row) +
                             QStringLiteral("\n\n") + Tr("Do you want to continue?");
    // No is the default button; only Yes goes on to erase.
    if (TranslatedMessageDlg(MsgDlgType::Confirmation, Tr("Confirmation"), question, {MsgDlgBtn::Yes, MsgDlgBtn::No},
                             MsgDlgBtn::No, gui->LinkedLang()) != ModalResult::Yes)
        return;
    TWireList& wires = gui->Wires();
    // Row 1 erases element 0; the wires after it move up, and so do their numbers.
    wires.erase(wires.begin() + (row - 1));
    DataToForm();
}

void TFrameWireDbManager::tbtnLoadWireDbClick()
{
    TFrameWireDb* gui = TheGui();
    FileDialogRequest request;
    request.caption = Tr("Import Legacy Wire DB File");
    request.filters = {QStringLiteral("QV Legacy WireDB File (*.qvw *.QVW)")};
    request.defaultSuffix = QStringLiteral("qvw");
    const QString fileName = DialogService().GetOpenFileName(request);
    if (fileName.isEmpty())
        return;
    // The wires read before a failure stay; the grid shows them before the failure is shown.
    const auto show = qScopeGuard([this] { DataToForm(); });
    // Read wires are appended after those already in the list.
    ImportLegacyWireFile(fileName, gui->Wires());
}

void TFrameWireDbManager::tbtnPrintWireDbClick()
{
    TFrameWireDb* gui = TheGui();
    // Without a host there is no busy flag to hold and no progress area, so the export does not
    // start.
    if (gui->Host() == nullptr)
        return;
    // The texts are the save dialog's title, the first progress step and the failure prefix; the
    // rows are read from the model only when ExportCsv calls the lambda, after a file is chosen.
    ExportCsv(*gui->Host(), gui->LinkedLang(),
              {"Print Wire DB to file", "Exporting Wire Database", "Wire Database Export failed, with message : "},
              [gui] { return gui->model.ExportRows(); });
}
