/*
 * Holds the loop, options and real-time query. Every read builds a fresh SLoopGridSource from
 * them, so cells, hints and flags follow the loop as it is at that moment.
 */
#include "pages/loop_zone/loop_grid/loop_grid_model.h"

#include "panel_model/devices/qv_logic_loop.h"

void TLoopGridModel::Link(const TQVLogicLoop* loop, quint8 phiLoopRelIdx, const TTavrinPanel* panel)
{
    // The reset makes views ask again for the row count of the new loop.
    beginResetModel();
    loop_ = loop;
    phiLoopRelIdx_ = phiLoopRelIdx;
    panel_ = panel;
    endResetModel();
}

void TLoopGridModel::Repaint()
{
    // With no loop there are no rows, so nothing is emitted.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

SLoopGridSource TLoopGridModel::Source() const
{
    // An unset query counts as no real time.
    return {loop_, phiLoopRelIdx_, panel_, options_, realTime_ && realTime_()};
}

int TLoopGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || loop_ == nullptr)
        return 0;
    // Rounds up: 125 addresses give 13 rows, and the last five cells of the final row fall past
    // the loop.
    return (loop_->MAX_DEVICES_NUM() + kColumns - 1) / kColumns;
}

int TLoopGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TLoopGridModel::data(const QModelIndex& index, int role) const
{
    // Hints come only as tool tips, only with labels on, and only for own devices.
    if (role != Qt::ToolTipRole || !options_.ShowLabels)
        return {};
    const TQVLoopDevice* device = OwnDevice(SlotOf(index));
    return device != nullptr ? QVariant(LoopCellHint(*device)) : QVariant();
}

Qt::ItemFlags TLoopGridModel::flags(const QModelIndex& index) const
{
    // Cells past the loop's size get no flags, so they can't be selected.
    if (!index.isValid() || loop_ == nullptr || SlotOf(index) >= loop_->MAX_DEVICES_NUM())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
