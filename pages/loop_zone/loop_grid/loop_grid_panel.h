#pragma once
// The loop page's address grid: its option toolbar (tbGridOptions) above the grid
// (sgGridView), ten columns of cells drawn by the delegate, and the real-time menu (pumRtGrid)
// on the grid. The grid allows one selected cell; the page decides what a click selects.
#include "pages/loop_zone/loop_grid/loop_grid_model.h"

#include <QWidget>

class QAction;
class QMenu;
class QTableView;
class QToolBar;
class TlanguageMngr;

class TLoopGridPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TLoopGridPanel(QWidget* parent);

    TLoopGridModel& Model() { return model_; }
    const TLoopGridModel& Model() const { return model_; }

    void CaricaLingua(const TlanguageMngr* language);
    // The option buttons take the options' states; inputs and outputs show only in real time.
    void UpdateToolbar(bool realTime);
    // Repaints every cell now, from the devices' present states.
    void CaricaGriglia();
    // Empties the grid's selection, keeping its focused cell.
    void ClearGridSelection();
    // The slot of the focused cell; -1 when no cell is focused.
    int CurrentSlot() const;
    // Focuses and selects the slot's cell as a left click does; nothing for a blank cell.
    void SelectSlot(int slot);
    // Focuses and selects the slot's cell without running the page's select handler.
    void FocusSlot(int slot);

    QToolBar* tbGridOptions;
    QAction* tbtnShowImages;
    QAction* tbtnShowLabels;
    QAction* tbtnShowDirtyLevels;
    QAction* tbtnShowInputChannels;
    QAction* tbtnShowOutputChannels;
    QTableView* sgGridView;
    QMenu* pumRtGrid;
    QAction* DeviceDetails1;
    QAction* DeviceGraph1;
    QAction* DisableDevice1;
    QAction* EnableDevice1;

signals:
    // A left click or an arrow key focused the cell of this slot.
    void cellSelected(int slot);
    // The real-time menu is about to open.
    void menuAboutToShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyColumnWidths();
    void tbtnShowGridElementClick(QAction* button);

    TLoopGridModel model_;
};
