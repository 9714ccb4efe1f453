/*
 * Shows a panel's outputs in a table with an output editor beside it. The table reads from model_.
 * A selection change goes to lvOutputsSelectionChanged, which, under a panel operation, stores the
 * open editor, rebuilds FIsSelected and FselCount in SelectionRule, updates the toolbar and shows
 * a TFrameCanaleUscita for the chosen outputs through editorHost_. FIsSelected holds one flag per
 * output slot, is sized in LinkPanel, and feeds SelectedSlots and SelectedOutputs. Copy and paste
 * act on that selection here, while upload and download are handed to commands_.
 */
#include "pages/loop_zone/outputs/frame_uscite.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/real_time_poller.h"
#include "app/widgets/drawable_text.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/core_services.h"
#include "common/text/translated.h"
#include "common/xml/xml_clipboard.h"
#include "pages/loop_zone/output_channel/frame_canale_uscita.h"
#include "pages/loop_zone/outputs/output_paste.h"
#include "pages/loop_zone/outputs/outputs_page_commands.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>
#include <QScrollArea>
#include <QTableView>

namespace {
// Shared by the copy and paste failures; both title and text go through the language's
// translation.
void Inform(const TlanguageMngr* language, const char* text)
{
    TranslatedMessageDlg(MsgDlgType::Information, Tr(language, "Information"), Tr(language, text), {MsgDlgBtn::OK},
                         MsgDlgBtn::OK, nullptr);
}
} // namespace

TFrameUscite::TFrameUscite(QWidget* parent)
    : TFrameListPage(parent, {"pumSel0All", "pumSel1Invert"}),
      lvOutputs(new QTableView(pnlLeft)),
      pumSel0All(selectAllItem_),
      pumSel1Invert(invertSelectionItem_),
      editorHost_(*RightScrollLayout()),
      commands_(std::make_unique<TOutputsPageCommands>(*this))
{
    setObjectName(QStringLiteral("TFrameUscite"));
    lvOutputs->setObjectName(QStringLiteral("lvOutputs"));
    lvOutputs->setModel(&model_);
    lvOutputs->setItemDelegate(new TDrawableTextDelegate(lvOutputs));
    lvOutputs->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvOutputs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvOutputs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvOutputs->verticalHeader()->hide();
    lvOutputs->verticalHeader()->setDefaultSectionSize(22);
    lvOutputs->setWordWrap(false);
    SetLeftContent(lvOutputs);
    // The host calls this when it needs an editor; returning nullptr when RowsHaveEditor is false
    // leaves it with none.
    editorHost_.SetEditorMaker([this](QWidget* area) -> TFrameSelectedObject* {
        if (!RowsHaveEditor())
            return nullptr;
        auto* editor = new TFrameCanaleUscita(area);
        // The body as high as its groups need (the scroll area reaches all of it).
        editor->InitBehaviour(true, 0, false);
        // The editor asks the page whether real time runs, rather than keeping its own copy of
        // that state.
        editor->realTimeRuns = [this] { return RealTimeRuns(); };
        // Name and enabled edits show in the list rows of the current selection as they happen;
        // listTextsChanged refreshes the whole list.
        connect(editor, &TFrameCanaleUscita::nameEdited, this,
                [this](const QString& name) { model_.ShowEditedName(SelectedOutputs(), name); });
        connect(editor, &TFrameCanaleUscita::enabledClicked, this,
                [this](bool enabled) { model_.ShowEditedEnabled(SelectedOutputs(), enabled); });
        connect(editor, &TFrameCanaleUscita::listTextsChanged, this, [this] { RefreshList(); });
        return editor;
    });
    connect(lvOutputs->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardSlot(QStringLiteral("TFrameUscite.lvOutputsClick"), [this] { lvOutputsSelectionChanged(); }); });

    // Several actions share a name when they run the same command, as the three upload entries do.
    const auto bind = [this](QAction* action, const char* where, std::function<void()> work) { Bind(action, where, std::move(work)); };
    bind(tbtn3Copy, "TFrameUscite.tbtn3CopyClick", [this] { tbtn3CopyClick(); });
    bind(tbtn4Paste, "TFrameUscite.tbtn4PasteClick", [this] { tbtn4PasteClick(); });
    // The toolbar upload reads all outputs, while the toolbar download sends only the selection,
    // the same as DownloadSelection1.
    bind(tbtn5Upload, "TFrameUscite.tbtn5UploadClick", [this] { commands_->tbtn5UploadClick(EOutputsScope::All); });
    bind(UploadAll2, "TFrameUscite.tbtn5UploadClick", [this] { commands_->tbtn5UploadClick(EOutputsScope::All); });
    bind(UploadSelection1, "TFrameUscite.tbtn5UploadClick", [this] { commands_->tbtn5UploadClick(EOutputsScope::Selection); });
    bind(tbtn6Download, "TFrameUscite.tbtn6DownloadClick", [this] { commands_->tbtn6DownloadClick(EOutputsScope::Selection); });
    bind(DownloadSelection1, "TFrameUscite.tbtn6DownloadClick",
         [this] { commands_->tbtn6DownloadClick(EOutputsScope::Selection); });
    bind(DownloadAll1, "TFrameUscite.tbtn6DownloadClick", [this] { commands_->tbtn6DownloadClick(EOutputsScope::All); });
    bind(tbtn7Selection, "TFrameUscite.SelectAll", [this] { SelectAll(); });
    bind(pumSel0All, "TFrameUscite.SelectAll", [this] { SelectAll(); });
    bind(pumSel1Invert, "TFrameUscite.InvertSelection", [this] { InvertSelection(); });
}

TFrameUscite::~TFrameUscite() = default;

void TFrameUscite::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    TFramePage::LinkPanel(PnlTolink, owner);
    // One false flag per output slot; with no panel the list is empty, so SelectionRule skips
    // every row.
    FIsSelected = QList<bool>(PnlTolink != nullptr ? PnlTolink->OUTPUTS_NUM() : 0, false);
}

void TFrameUscite::UnlinkModel()
{
    // The editor is freed first, then the model is unlinked, the flags are cleared and the base
    // unlinks.
    editorHost_.Free();
    model_.Link(nullptr, nullptr);
    FIsSelected.fill(false);
    TFramePage::UnlinkModel();
}

void TFrameUscite::CaricaLingua()
{
    TFramePage::CaricaLingua();
    SetTitle(QLocale().toUpper(Tr(linkedLang, "Panel outputs")));
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    // Tells the view that every header may have new text after a language change.
    emit model_.headerDataChanged(Qt::Horizontal, 0, TPanelOutputsModel::colCount - 1);
    // The text follows RowsHaveEditor, as the editor maker does, so with no editor the user is
    // told why.
    editorHost_.SetEmptyText(Tr(linkedLang, RowsHaveEditor() ? "Select an output to edit it"
                                                             : "The outputs of this panel have no settings to edit here"));
    CaricaToolbarTexts({
        {tbtn3Copy, "Copy", "Copy selected element to clipboard"},
        {tbtn4Paste, "Paste", "Paste clipboard content"},
        {tbtn7Selection, "Selection", "Select all or invert selection"},
        {tbtn8Details, "Details", "Show details"},
        {tbtn9Print, "Print to file", "Print Output Configuration to a file"},
    });
    UpdateEnablings();
}

void TFrameUscite::ComputeVisibility()
{
    QHeaderView* header = lvOutputs->horizontalHeader();
    // Turned off so that only columns with a negative ColumnWidth stretch; the others keep their
    // given width and stay resizable by the user.
    header->setStretchLastSection(false);
    for (int column = 0; column < TPanelOutputsModel::colCount; ++column) {
        const int width = TPanelOutputsModel::ColumnWidth(column);
        if (width < 0) {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(column, QHeaderView::Interactive);
            lvOutputs->setColumnWidth(column, width);
        }
    }
}

void TFrameUscite::DataToForm()
{
    // The editor is freed before the model is relinked and the selection cleared, so no editor
    // from before the reload stays on screen.
    editorHost_.Free();
    model_.Link(linkedPanel, linkedLang);
    ClearSelection();
    UpdateEnablings();
}

void TFrameUscite::FormToData()
{
    // Stores only when something is selected and an editor exists. During real time the edits are
    // not stored, but the editor is freed either way.
    if (FselCount > 0 && editorHost_.Editor() != nullptr) {
        if (!RealTimeRuns())
            editorHost_.StoreEdits();
        editorHost_.Free();
    }
}

QList<quint8> TFrameUscite::SelectedSlots() const
{
    QList<quint8> chosen;
    for (qsizetype slot = 0; slot < FIsSelected.size(); ++slot) {
        if (FIsSelected[slot])
            chosen << static_cast<quint8>(slot);
    }
    return chosen;
}

QList<TQVPanelOut*> TFrameUscite::SelectedOutputs() const
{
    QList<TQVPanelOut*> outputs;
    for (const quint8 slot : SelectedSlots()) {
        // Slots without an output, or every slot when no panel is linked, are skipped.
        if (TQVPanelOut* output = linkedPanel != nullptr ? linkedPanel->GetOutputBySlot(slot) : nullptr)
            outputs << output;
    }
    return outputs;
}

TFrameCanaleUscita* TFrameUscite::Editor() const
{
    return static_cast<TFrameCanaleUscita*>(editorHost_.Editor());
}

void TFrameUscite::ClearSelection()
{
    {
        // Signals are blocked while clearing, so lvOutputsSelectionChanged does not run;
        // SelectionRule and UpdateEnablings are called directly instead.
        const QSignalBlocker quiet(lvOutputs->selectionModel());
        lvOutputs->clearSelection();
    }
    lvOutputs->viewport()->update();
    SelectionRule();
    UpdateEnablings();
}

void TFrameUscite::SelectAll()
{
    lvOutputs->selectAll();
}

void TFrameUscite::InvertSelection()
{
    // The early return avoids building a range from an invalid index on an empty table.
    if (model_.rowCount() == 0)
        return;
    const QItemSelection all(model_.index(0, 0), model_.index(model_.rowCount() - 1, TPanelOutputsModel::colCount - 1));
    // Toggle with Rows flips the selection state of every row in one step.
    lvOutputs->selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void TFrameUscite::SelectionRule()
{
    // Rebuilds the flags and count from the view's selected rows. Rows with no output, or whose
    // index falls outside FIsSelected, are ignored.
    FIsSelected.fill(false);
    FselCount = 0;
    bool relay = false;
    for (const QModelIndex& row : lvOutputs->selectionModel()->selectedRows()) {
        const TQVPanelOut* output = model_.OutputAt(row.row());
        if (output == nullptr || output->Idx() < 0 || output->Idx() >= FIsSelected.size())
            continue;
        FIsSelected[output->Idx()] = true;
        ++FselCount;
        // Any dry-relay output in the selection brings up the confirmation below.
        relay = relay || output->PanelOutputType == EpanelOutput_Type::potDRY_RELAY;
    }
    if (!relay)
        return;
    const QString question = Tr(linkedLang, "FIRE Relay Output is selected") + QStringLiteral(". ")
                             + Tr(linkedLang, "Beware that this operation allows to modify the standard behaviour")
                             + QStringLiteral("\n\n") + Tr(linkedLang, "Are you sure you want to continue?");
    // Any answer but Yes clears the view's selection with signals blocked and reruns
    // SelectionRule. That run finds no rows and so no relay, which ends the recursion with an
    // empty selection.
    if (TranslatedMessageDlg(MsgDlgType::Warning, Tr(linkedLang, "Confirmation"), question, {MsgDlgBtn::Yes, MsgDlgBtn::No},
                             MsgDlgBtn::No, linkedLang)
        != ModalResult::Yes) {
        {
            const QSignalBlocker quiet(lvOutputs->selectionModel());
            lvOutputs->clearSelection();
        }
        SelectionRule();
    }
}

void TFrameUscite::lvOutputsSelectionChanged()
{
    if (host_ == nullptr)
        return;
    // Nothing happens unless a panel operation can be acquired, so FIsSelected keeps its previous
    // flags.
    TPanelOperation operation(*host_, -1);
    if (!operation.Acquired())
        return;
    // The old editor's edits are stored against the old flags before SelectionRule replaces them;
    // only then is an editor shown for the new selection.
    FormToData();
    SelectionRule();
    UpdateEnablings();
    ShowEditor();
}

void TFrameUscite::ShowEditor()
{
    // Pending edits are stored before the host is given the new objects or freed.
    editorHost_.StoreEdits();
    QList<TNamed*> objects;
    for (TQVPanelOut* output : SelectedOutputs())
        objects << output;
    if (objects.isEmpty()) {
        editorHost_.Free();
        return;
    }
    editorHost_.Show(objects, linkedLang, this);
}

void TFrameUscite::RefreshList()
{
    model_.Refresh();
    lvOutputs->viewport()->update();
}

void TFrameUscite::UpdateEnablings()
{
    const bool realTime = RealTimeRuns();
    const bool selected = FselCount > 0;
    // Paste needs clipboard content with the panel-output tag, at least one selected output and no
    // real time; copy needs exactly one selected output.
    const bool pastable = CoreServices().AppClipboard().ClipboardPastable(kPanelOutCopyTag);
    const std::pair<QAction*, bool> enablings[] = {
        {tbtn3Copy, FselCount == 1 && !realTime},
        {tbtn4Paste, pastable && selected && !realTime},
        {tbtn5Upload, !realTime},
        {UploadAll2, !realTime},
        {UploadSelection1, selected && !realTime},
        {tbtn6Download, !realTime},
        {DownloadAll1, !realTime},
        {DownloadSelection1, selected && !realTime},
        {tbtn7Selection, true},
        {pumSel0All, true},
        {pumSel1Invert, true},
    };
    for (const auto& [action, enabled] : enablings)
        action->setEnabled(enabled);
    ShowReadSendHints(realTime, {tbtn5Upload, "Read Outputs", "Reads Outputs configuration from Panel"},
                      {tbtn6Download, "Send Output(s)", "Sends selected Output(s) to Panel"});
}

void TFrameUscite::tbtn3CopyClick()
{
    // Only the first selected output is copied; UpdateEnablings enables copy only when FselCount
    // is 1.
    const QList<TQVPanelOut*> outputs = SelectedOutputs();
    if (outputs.isEmpty())
        return;
    // Stores the editor first, so the copied output carries any unsaved edits.
    FormToData();
    if (!CoreServices().AppClipboard().CopyToClipboard(*outputs.first(), kPanelOutCopyTag))
        Inform(linkedLang, "Copy Failed");
    UpdateEnablings();
    // FormToData freed the editor, so it is shown again for the same selection.
    ShowEditor();
}

void TFrameUscite::tbtn4PasteClick()
{
    // Stores the editor first, so pasted content is not overwritten by a later store of stale form
    // values.
    FormToData();
    for (TQVPanelOut* output : SelectedOutputs()) {
        // Pastes into each selected output in turn and stops at the first failure, leaving the
        // earlier outputs already pasted.
        if (!PasteOutput(*output, CoreServices().AppClipboard(), *linkedPanel)) {
            Inform(linkedLang, "Paste Failed");
            break;
        }
    }
    // The list and editor are refreshed even after a failure, so they show the outputs that were
    // pasted.
    RefreshList();
    ShowEditor();
}
