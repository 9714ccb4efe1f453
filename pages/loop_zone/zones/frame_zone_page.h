#pragma once
// The page of all fire zones of a panel. In list view it lists every zone (bold with objects
// assigned, grey when disabled), shows the devices, channels and panel outputs assigned to the
// one selected zone, and hosts the zone editor of the selected zones in its right panel; it
// copies a zone's settings onto others, reads zones from the panel, sends them within the
// panel's delay budget and prints the zones to a CSV file (TZonesPageCommands). In real time
// and in user mode it shows the zone grid instead, without editor.
#include "app/page_framework/frame_page.h"
#include "pages/loop_zone/editor_host/selection_editor_host.h"
#include "pages/loop_zone/zones/zone_list_model.h"

#include <QList>
#include <memory>

class QGroupBox;
class QListView;
class QStandardItemModel;
class QTableView;
class QTreeView;
class TQVZone;
class TZonesPageCommands;

class TFrameZonePage : public TFramePage
{
    Q_OBJECT

public:
    // Position of the page's icon in the shared 20 x 20 list.
    static constexpr int kPageImage = 2;

    explicit TFrameZonePage(QWidget* parent = nullptr);
    ~TFrameZonePage() override;

    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner) override;
    void UnlinkModel() override;
    void CaricaLingua() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    void LoadZoneList();
    void AggiornaLista();
    void ClearSelection();
    void UpdateToolbar();
    void FreeZoneEditor();
    bool RealTimeRuns() const;
    bool GridShown() const { return gridShown_; }

    // The selected zones, ascending.
    QList<TQVZone*> SelectedZones() const;
    QList<int> SelectedRows() const;
    void SelectAll();
    void InvertSelection();

    const TZoneListModel& Model() const { return model_; }
    TSelectionEditorHost& EditorHost() { return editorHost_; }

    QListView* lvZones;
    QGroupBox* gbAssDevices;
    QTreeView* lvAssDevices;
    QGroupBox* gbAssOutputs;
    QTreeView* lvAssOutputs;
    QTableView* sgGridView;
    QAction* UploadAll2;
    QAction* UploadSelection1;
    QAction* DownloadSelection1;
    QAction* DownloadAll1;
    QAction* SelectAll1;
    QAction* InvertSelection1;

private:
    // One handler for clicks, navigation keys and the selection menu items.
    void lvZonesSelectionChanged();
    void ShowZoneEditor();
    void LoadAssignedLists();
    void tbtn3CopyClick();
    void tbtn4PasteClick();
    QString Hint(const char* title, const char* text, bool warning = false) const;

    TZoneListModel model_;
    QStandardItemModel* assignedDevices_;
    QStandardItemModel* assignedOutputs_;
    TSelectionEditorHost editorHost_;
    std::unique_ptr<TZonesPageCommands> commands_;
    bool gridShown_ = false;
};
