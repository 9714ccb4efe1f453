#pragma once
// Paints a tile of the zone grid from its look: the rounded frame, the title band with the
// zone's caption and a dotted line under it, the device squares, the four state fields below
// a line 50 pixels from the top, and the disabled mark. Blank cells stay blank.
#include <QStyledItemDelegate>

class TZoneTileDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kBandHeight = 14;
    static constexpr int kSquaresTop = 18;
    static constexpr int kSquareHeight = 8;
    static constexpr int kSquaresPerRow = 8;
    static constexpr int kFieldsTop = 50;
    static constexpr int kRowHeight = 72;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
