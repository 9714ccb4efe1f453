#pragma once
// The editing page of one physical loop of a panel: its devices as a sortable list with
// several rows selectable, the editor of the selected devices in the right panel, and the
// loop's commands (add, remove, copy, paste, select, details; read, send and print through
// TLoopPageCommands). The list/grid button switches to the address grid, which selects one
// device at a time. In real time the page shows the grid with live states and its device
// menu, every editing and panel command is disabled, the bottom panel hidden and the right
// panel collapsed.
#include "app/real_time/real_time_grid_page.h"
#include "pages/loop_zone/editor_host/selection_editor_host.h"
#include "pages/loop_zone/list_page/frame_list_page.h"
#include "pages/loop_zone/loop_loading/loop_loading_calc.h"
#include "pages/loop_zone/loop_page/loop_devices_model.h"

#include <QList>
#include <QSortFilterProxyModel>
#include <memory>

class IAudioPlayer;

class QTableView;
class TLoopGridPanel;
struct SLoopGridMenuItems;
class TLoopLoadingPanel;
class TLoopPageCommands;
class TLoopPageEdits;
class TPhisicalLoop;
class TQVLogicLoop;
class TQVLoopDevice;

class TFrameLoopPage : public TFrameListPage, public IRealTimeGridPage
{
    Q_OBJECT

public:
    // Position of the page's icon in the shared 20 x 20 list.
    static constexpr int kPageImage = 0;
    // Pictures of the list/grid button in the shared 32 x 32 list, in grid and in list view.
    static constexpr int kToListImage = 72;
    static constexpr int kToGridImage = 71;

    // loopNumber: the absolute number of the physical loop in the panel, from 1.
    TFrameLoopPage(QWidget* parent, quint8 loopNumber);
    ~TFrameLoopPage() override;

    void LinkLangMngr(const TlanguageMngr* LangToLink) override;
    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner) override;
    void UnlinkModel() override;
    void CaricaLingua() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    // The list follows a change of the device list (rows rebuilt, selection cleared) or of
    // device settings (texts rewritten).
    void CaricaLista();
    void AggiornaLista();
    // Empties the list while the loop's devices are replaced under it (a read lets the window
    // repaint between its requests); CaricaLista shows them again.
    void DetachList();
    void ClearSelection() override;
    void UpdateToolbar();
    // Repaints the address grid with the devices' present states.
    void CaricaGriglia() override;
    // Shows the grid when gridShown is false, the list otherwise (the list/grid button passes
    // GridShown), with the selection cleared and the list reloaded.
    void SwitchView(bool gridShown);
    bool IsGridShown() const { return GridShown; }
    // The address of the grid's focused cell; 0 when none is focused or the list is shown.
    int GridCurrentAddress() const;
    // The details window of the one selected device.
    void OpenDeviceDetails();
    // Recomputes the loading of the physical loop and its logic loop and shows it below.
    void CalcolaLoopLoading();
    // Stores the editor's edits and frees it.
    void FreeDeviceEditor();
    // The edited device moved to another address: the list shows it there, still selected,
    // with a new editor.
    void DeviceMoved();

    quint8 PhiLoopIdx() const { return phiLoopIdx; }
    quint8 PhiLoopRelIdx() const { return phiLoopRelIdx; }
    TQVLogicLoop* LogicLoop() const { return lloop; }
    TPhisicalLoop* PhisicalLoop() const;
    // The logic loop's index on the panel, from 0.
    quint8 LogicLoopIndex() const;

    // The selected slots (address - 1), ascending.
    QList<quint16> SelectedSlots() const;
    // The selected devices in ascending slot order (the order the editor links them).
    QList<TQVLoopDevice*> SelectedDevices() const;
    // Whether every listed row is selected (an empty list counts).
    bool AllRowsSelected() const;
    void SelectAll();
    void InvertSelection();

    const TLoopDevicesModel& Model() const { return model_; }
    TSelectionEditorHost& EditorHost() { return editorHost_; }

    QTableView* lvDevices;
    TLoopLoadingPanel* loadingPanel;
    TLoopGridPanel* pnlGridView;
    QAction* tbtnListGrid;
    SLoopLoadResult PhiLoopLoadCalculation;
    SLoopLoadResult LloopLoadCalculation;
    QAction* SelectAll1;
    QAction* InvertSelection1;

private:
    // One handler for clicks, navigation keys and the selection menu items.
    void lvDevicesSelectionChanged();
    void ShowDeviceEditor();
    // The grid's focused cell changed: its device of this loop, if any, becomes the selection.
    void sgGridViewSelectCell(int slot);
    void pumRtGridPopup();
    SLoopGridMenuItems GridMenuItems() const;
    void DeviceGraph1Click();
    void DisableEnableDeviceClick(int tag);
    // Shows the list or the grid as GridShown says.
    void ShowView();
    void ApplyColumnWidths();

    const quint8 phiLoopIdx;
    quint8 phiLoopRelIdx = 0;
    TQVLogicLoop* lloop = nullptr;
    bool GridShown = false;
    // The slot of the device selected in the grid; -1 for none.
    int gridSelectedSlot_ = -1;
    TLoopDevicesModel model_;
    QSortFilterProxyModel sorted_;
    // Plays the sounder tone previews of the device editor; it outlives the editor host, whose
    // last editor stops it when hidden.
    std::unique_ptr<IAudioPlayer> tonePreview_;
    TSelectionEditorHost editorHost_;
    std::unique_ptr<TLoopPageEdits> edits_;
    std::unique_ptr<TLoopPageCommands> commands_;
};
