/*
 * Paints each grid cell from the model's kMarkupRole string rather than its display text, so the
 * style, colours and optional picture all come from the cell's prefix. The picture is taken from
 * the shared image lists and drawn under the text.
 */
#include "pages/tools/battery/battery_cell_delegate.h"

#include "app/pictures/gui_shared.h"
#include "pages/tools/battery/battery_cell.h"
#include "pages/tools/battery/battery_table_model.h"

#include <QPainter>

namespace {
constexpr int kTextInset = 43;
constexpr int kHeaderInset = 6;

// Returns a null pixmap when no shared GUI object exists or the cell has no picture, and paint
// then draws no picture.
QPixmap Picture(const SBatteryCellLook& look)
{
    const TguiShared* shared = guiShared();
    if (shared == nullptr)
        return {};
    if (look.picture == SBatteryCellLook::Picture::Device)
        return shared->img250x250.Pixmap(shared->Get250x250DeviceImageIdx(look.pictureType, 0));
    if (look.picture == SBatteryCellLook::Picture::Base)
        return shared->img170x90.Pixmap(shared->Get170x90BaseImageIdx(look.pictureType));
    return {};
}
} // namespace

void TBatteryCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const SBatteryCellLook look = BatteryCellLook(index.data(TBatteryTableModel::kMarkupRole).toString());
    const QRect cell = option.rect;
    // The font and pen changes below are undone by restore, so they do not carry over to the next
    // cell painted with this painter.
    painter->save();
    painter->fillRect(cell.adjusted(-1, 0, 0, 0), look.background);
    const QPixmap picture = Picture(look);
    if (!picture.isNull()) {
        // Device pictures are a 20 x 20 square centred vertically: in a 24-pixel row the top is
        // (24 - 20) / 2 = 2 pixels down. Base pictures sit at a fixed offset from the top.
        const QRect target = look.picture == SBatteryCellLook::Picture::Device
                                 ? QRect(cell.left() + 10, cell.top() + (cell.height() - 20) / 2, 20, 20)
                                 : QRect(cell.left() + 5, cell.top() + 4, 30, 16);
        painter->drawPixmap(target, picture);
    }
    QFont font = option.font;
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    painter->setFont(font);
    painter->setPen(look.font);
    QRect textArea = cell;
    Qt::Alignment alignment = Qt::AlignVCenter;
    // Column 0 text starts past the 43-pixel inset that leaves room for the picture. In the other
    // columns the first row is left-aligned as a header and the values are right-aligned 43 pixels
    // before the edge.
    if (index.column() == 0) {
        textArea.setLeft(cell.left() + kTextInset);
        alignment |= Qt::AlignLeft;
    } else if (index.row() == 0) {
        textArea.setLeft(cell.left() + kHeaderInset);
        alignment |= Qt::AlignLeft;
    } else {
        textArea.setRight(cell.right() - kTextInset);
        alignment |= Qt::AlignRight;
    }
    painter->drawText(textArea, static_cast<int>(alignment), look.text);
    painter->restore();
}

QSize TBatteryCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Adds the inset on both sides to the styled width so the margins never crop the text. Rows
    // are kept at least 24 pixels high, the default section size the grid sets.
    size.setWidth(size.width() + 2 * kTextInset);
    size.setHeight(std::max(size.height(), 24));
    return size;
}
