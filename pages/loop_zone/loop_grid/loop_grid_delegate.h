#pragma once
// Draws a cell of the loop address grid as LoopCellLook describes it, with the shared
// pictures (48 x 48 device models, 32 x 32 disabled marks, 20 x 20 isolator mark). The parts
// that change only with the configuration (hatch, picture, marks, texts) are drawn once per
// look and size and kept, so a real-time refresh fills the live colours and copies them.
#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

class TLoopGridModel;
struct SLoopCellLook;

class TLoopGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TLoopGridDelegate(const TLoopGridModel& model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Draws the look into the cell rectangle; greyText is the system's grey text colour.
    void PaintCell(QPainter& painter, const QRect& cell, const SLoopCellLook& look, const QColor& greyText) const;

private:
    QPixmap FixedParts(const SLoopCellLook& look, QSize size, const QPainter& target, const QColor& greyText) const;
    static void PaintFixedParts(QPainter& painter, const QRect& cell, const SLoopCellLook& look, const QColor& greyText);

    const TLoopGridModel& model_;
    mutable QCache<QString, QPixmap> fixedParts_;
};
