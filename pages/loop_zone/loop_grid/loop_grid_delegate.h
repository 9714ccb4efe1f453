#pragma once
// Draws a cell of the loop address grid as LoopCellLook describes it, with the shared
// pictures (48 x 48 device models, 32 x 32 disabled marks, 20 x 20 isolator mark).
#include <QStyledItemDelegate>

class TLoopGridModel;
struct SLoopCellLook;

class TLoopGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TLoopGridDelegate(const TLoopGridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Draws the look into the cell rectangle; greyText is the system's grey text colour.
    static void PaintCell(QPainter& painter, const QRect& cell, const SLoopCellLook& look, const QColor& greyText);

private:
    const TLoopGridModel& model_;
};
