#pragma once
// The loop address grid's table: ten columns, one cell per address of the logic loop (slot
// row * 10 + column), read live from the loop. A real-time refresh repaints every cell through
// dataChanged; nothing is rebuilt. The hint of a device cell comes as its tool tip.
#include "pages/loop_zone/loop_grid/loop_cell_state.h"

#include <QAbstractTableModel>
#include <functional>

class TLoopGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kColumns = 10;

    // The loop shown and whether real time runs, asked at every read.
    void Link(const TQVLogicLoop* loop, quint8 phiLoopRelIdx, const TTavrinPanel* panel);
    void SetRealTimeQuery(std::function<bool()> realTime) { realTime_ = std::move(realTime); }
    SLoopGridOptions& Options() { return options_; }
    const SLoopGridOptions& Options() const { return options_; }

    // Every cell repaints with what its device shows now.
    void Repaint();

    static int SlotOf(const QModelIndex& index) { return index.row() * kColumns + index.column(); }
    SLoopGridSource Source() const;
    SLoopCellState CellState(const QModelIndex& index) const { return LoopCellStateOf(Source(), SlotOf(index)); }
    TQVLoopDevice* OwnDevice(int slot) const { return OwnDeviceAt(Source(), slot); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TQVLogicLoop* loop_ = nullptr;
    quint8 phiLoopRelIdx_ = 0;
    const TTavrinPanel* panel_ = nullptr;
    SLoopGridOptions options_;
    std::function<bool()> realTime_;
};
