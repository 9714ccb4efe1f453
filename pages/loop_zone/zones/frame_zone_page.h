#pragma once
// The page of all fire zones of a panel. In list view it lists every zone (bold with objects
// assigned, grey when disabled), shows the devices, channels and panel outputs assigned to the
// one selected zone, and hosts the zone editor of the selected zones in its right panel; it
// copies a zone's settings onto others, reads zones from the panel, sends them within the
// panel's delay budget and prints the zones to a CSV file (TZonesPageCommands). In real time
// and in user mode it shows the live zone grid instead, without editor: a tile per zone with
// objects; a left click marks one zone and lists its objects, the devices in their live
// colours; its menus enable and disable zones, devices and channels (TZoneLiveCommands).
#include "app/real_time/real_time_grid_page.h"
#include "pages/loop_zone/zone_grid/zone_grid_model.h"
#include "pages/loop_zone/editor_host/selection_editor_host.h"
#include "pages/loop_zone/list_page/frame_list_page.h"
#include "pages/loop_zone/zones/zone_list_model.h"

#include <QList>
#include <memory>

class QGroupBox;
class QListView;
class QMenu;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class QTreeView;
class TNamedIndexed;
class TQVZone;
class TZoneLiveCommands;
class TZonesPageCommands;

class TFrameZonePage : public TFrameListPage, public IRealTimeGridPage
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
    // The real-time refresh: the grid's own cell selection emptied, the grid and both assigned
    // lists repainted with the live states; nothing is rebuilt.
    void CaricaGriglia() override;

    void LoadZoneList();
    void AggiornaLista();
    void ClearSelection() override;
    void UpdateToolbar();
    void FreeZoneEditor();
    bool GridShown() const { return gridShown_; }

    // The selected zones, ascending.
    QList<TQVZone*> SelectedZones() const;
    QList<int> SelectedRows() const;
    void SelectAll();
    void InvertSelection();

    // The object of the one selected row of the assigned devices; nullptr when none.
    TNamedIndexed* SelectedAssignedObject() const;
    // A left click on the grid: the zone of the tile becomes the one selected zone and its
    // objects are listed; a blank cell leaves nothing selected. Ignored while busy.
    void sgGridViewClick(const QModelIndex& index);

    const TZoneListModel& Model() const { return model_; }
    const TZoneGridModel& GridModel() const { return gridModel_; }
    TZoneLiveCommands& LiveCommands() { return *liveCommands_; }
    TSelectionEditorHost& EditorHost() { return editorHost_; }

    QListView* lvZones;
    QGroupBox* gbAssDevices;
    QTreeView* lvAssDevices;
    QGroupBox* gbAssOutputs;
    QTreeView* lvAssOutputs;
    QTableView* sgGridView;
    QAction* SelectAll1;
    QAction* InvertSelection1;
    QMenu* pumRtZones;
    QAction* mniDisableZone;
    QAction* mniEnableZone;
    QMenu* pumAssignedDevicesList;
    QAction* DeviceDetails1;
    QAction* DeviceGraph1;
    QAction* DisableDevice1;
    QAction* EnableDevice1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One handler for clicks, navigation keys and the selection menu items.
    void lvZonesSelectionChanged();
    void ShowZoneEditor();
    void LoadAssignedLists();
    // The grid's tiles taken from the panel's zones, and its column widths.
    void LoadZoneGrid();
    void pnlGridViewResize();
    void BuildLiveMenus();
    void tbtn3CopyClick();
    void tbtn4PasteClick();

    TZoneListModel model_;
    TZoneGridModel gridModel_;
    QStandardItemModel* assignedDevices_;
    QStandardItemModel* assignedOutputs_;
    TSelectionEditorHost editorHost_;
    std::unique_ptr<TZonesPageCommands> commands_;
    std::unique_ptr<TZoneLiveCommands> liveCommands_;
    bool gridShown_ = false;
};
