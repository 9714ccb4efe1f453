#pragma once
// The outputs page of a panel: its programmable terminal outputs as a list with several rows
// selectable, the output-channel editor of the selection in the right panel, Copy and Paste
// through the program's copy buffer, and Read and Send of the outputs (TOutputsPageCommands).
// Selecting the FIRE relay asks first. In real time the panel commands, Copy and Paste are
// disabled, the editor is read-only and its input is not stored. A first-family panel's outputs
// have no editor: the right panel says so.
#include "pages/loop_zone/editor_host/selection_editor_host.h"
#include "pages/loop_zone/list_page/frame_list_page.h"
#include "pages/loop_zone/outputs/panel_outputs_model.h"

#include <QList>
#include <memory>

class QTableView;
class TFrameCanaleUscita;
class TOutputsPageCommands;
class TQVPanelOut;

class TFrameUscite : public TFrameListPage
{
    Q_OBJECT

public:
    static constexpr int kPageImage = 3;

    explicit TFrameUscite(QWidget* parent = nullptr);
    ~TFrameUscite() override;

    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner) override;
    void UnlinkModel() override;
    void CaricaLingua() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    // The selected outputs' slots, ascending (one mark per slot of the panel).
    QList<quint8> SelectedSlots() const;
    QList<TQVPanelOut*> SelectedOutputs() const;
    const QList<bool>& IsSelected() const { return FIsSelected; }
    // Clears the list selection without asking anything.
    void ClearSelection() override;
    void SelectAll();
    void InvertSelection();
    // The list shows the outputs' values again (after edits and Paste).
    void RefreshList();
    void UpdateEnablings();
    TFrameCanaleUscita* Editor() const;

    void tbtn3CopyClick();
    void tbtn4PasteClick();

    QTableView* lvOutputs;
    QAction* pumSel0All;
    QAction* pumSel1Invert;

private:
    // The list selection changed (clicks, keys, menus): store and free the editor, apply the
    // selection rule (the relay question), then show the editor of the new selection.
    void lvOutputsSelectionChanged();
    void SelectionRule();
    void ShowEditor();

    QList<bool> FIsSelected;
    int FselCount = 0;
    TPanelOutputsModel model_;
    TSelectionEditorHost editorHost_;
    std::unique_ptr<TOutputsPageCommands> commands_;
};
