#pragma once
// Draws a battery grid cell from its mark-up: the background over the whole cell, the device
// picture (20 pixels wide, 10 pixels in) or the base picture (30 x 16, 5 pixels in and 4
// down), the text 43 pixels in (column 0) or right-aligned 43 pixels before the edge (the
// others; the header texts of columns 1 and 2 start 6 pixels in).
#include <QStyledItemDelegate>

class TBatteryCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
