#include "pages/loop_zone/loop_grid/loop_grid_delegate.h"

#include "app/pictures/gui_shared.h"
#include "pages/loop_zone/loop_grid/loop_grid_model.h"

#include <QPainter>

namespace {
constexpr int kBoxWidth = 12;
constexpr int kBoxStep = 15;
constexpr int kBoxLeft = 8;

void PaintPicture(QPainter& painter, const TImageList* list, int index, QPoint at)
{
    if (list != nullptr && index >= 0)
        painter.drawPixmap(at, list->Pixmap(index));
}

void PaintOtherLoop(QPainter& painter, const QRect& cell, const SLoopCellLook& look)
{
    const QRect inner = cell.adjusted(2, 2, -2, -2);
    painter.setPen(kOtherLoopGrey);
    painter.setBrush(QBrush(kOtherLoopGrey, Qt::DiagCrossPattern));
    painter.drawRoundedRect(inner, 6, 6);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(20);
    painter.setFont(font);
    painter.setPen(kOtherLoopText);
    painter.drawText(inner, Qt::AlignCenter, look.loopMark);
}

void PaintDirtyLevel(QPainter& painter, const QRect& cell, const SLoopCellLook& look)
{
    const QRect frame(cell.right() - 8, cell.top() + 20, 6, cell.height() - 25);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    const int height = (cell.height() - 27) * look.dirtyLevel / 100;
    if (height > 0)
        painter.fillRect(QRect(frame.left() + 1, cell.bottom() - 6 - height, frame.width() - 1, height), look.dirtyColor);
}

void PaintChannelRow(QPainter& painter, const QRect& cell, const QList<QColor>& boxes, int top, const QString& letter)
{
    if (boxes.isEmpty())
        return;
    for (int k = 0; k < boxes.size(); ++k) {
        const QRect box(cell.left() + kBoxLeft + kBoxStep * k, cell.top() + top, kBoxWidth, 6);
        painter.setPen(Qt::blue);
        painter.setBrush(boxes[k]);
        painter.drawRect(box);
    }
    QFont font = painter.font();
    font.setPointSize(6);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(cell.left() + 1, cell.top() + top - 2, kBoxLeft - 1, 10), Qt::AlignLeft | Qt::AlignVCenter, letter);
}

void PaintIsolator(QPainter& painter, const QRect& cell)
{
    const QRect mark(cell.center().x() - 12, cell.center().y() - 12, 24, 24);
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(mark, 4, 4);
    PaintPicture(painter, guiShared() != nullptr ? &guiShared()->img20x20 : nullptr, kIsolatorImage, mark.topLeft() + QPoint(2, 2));
}

void PaintAddress(QPainter& painter, const QRect& cell, const SLoopCellLook& look, const QColor& greyText)
{
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(look.addressGrey ? greyText : QColor(Qt::black));
    painter.drawText(cell.adjusted(0, 5, -4, 0), Qt::AlignRight | Qt::AlignTop, look.address);
}
} // namespace

void TLoopGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const SLoopCellLook look = LoopCellLook(model_.CellState(index));
    painter->save();
    PaintCell(*painter, option.rect, look, option.palette.color(QPalette::Disabled, QPalette::Text));
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void TLoopGridDelegate::PaintCell(QPainter& painter, const QRect& cell, const SLoopCellLook& look, const QColor& greyText)
{
    if (!look.drawn)
        return;
    const QFont normal = painter.font();
    if (look.hatched) {
        PaintOtherLoop(painter, cell, look);
        painter.setFont(normal);
        return;
    }
    if (look.background.isValid()) {
        painter.setPen(look.background);
        painter.setBrush(look.background);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    const TguiShared* shared = guiShared();
    PaintPicture(painter, shared != nullptr ? &shared->imgDev48x48 : nullptr, look.picture, {cell.left(), cell.top() + (cell.height() - 48) / 2});
    PaintPicture(painter, shared != nullptr ? &shared->img32x32 : nullptr, look.disabledMark, cell.topLeft());
    if (!look.typeName.isEmpty()) {
        painter.setPen(Qt::black);
        const QRect name = cell.adjusted(2, 0, -10, -2);
        painter.drawText(name, Qt::AlignLeft | Qt::AlignBottom, painter.fontMetrics().elidedText(look.typeName, Qt::ElideRight, name.width()));
    }
    if (look.dirtyBar)
        PaintDirtyLevel(painter, cell, look);
    PaintChannelRow(painter, cell, look.outputBoxes, 50, QStringLiteral("O"));
    PaintChannelRow(painter, cell, look.inputBoxes, 43, QStringLiteral("I"));
    painter.setFont(normal);
    if (look.isolatorMark)
        PaintIsolator(painter, cell);
    PaintAddress(painter, cell, look, greyText);
    painter.setFont(normal);
}
