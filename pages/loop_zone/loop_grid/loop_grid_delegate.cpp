/*
 * Paints grid cells in two layers. paint builds a look from the model's current cell state, and
 * PaintCell fills the live background, then copies a pixmap of the fixed parts. The pixmap comes
 * from a QCache keyed on everything those parts depend on, and is painted once per distinct key.
 * The dirty bar, channel boxes and isolator mark are drawn over it on every paint, so a real-time
 * refresh only redraws those.
 */
#include "pages/loop_zone/loop_grid/loop_grid_delegate.h"

#include "app/pictures/gui_shared.h"
#include "pages/loop_zone/loop_grid/loop_grid_model.h"

#include <QPainter>
#include <QStringList>
#include <memory>

namespace {
// Channel boxes are 12 pixels wide and start 8 pixels from the left, one every 15 pixels.
constexpr int kBoxWidth = 12;
constexpr int kBoxStep = 15;
constexpr int kBoxLeft = 8;
// Rows of the channel boxes, from the cell's top.
constexpr int kOutputRow = 50;
// The input row sits above the output row.
constexpr int kInputRow = 43;
// What the kept fixed parts of cells may take, in KiB: a full loop of large cells several times.
constexpr int kFixedPartsKiB = 32 * 1024;

void PaintPicture(QPainter& painter, const TImageList* list, int index, QPoint at)
{
    // Skips a missing picture set or a negative index.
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
    // The frame is 6 pixels wide, 8 pixels in from the right edge, and runs from 20 below the top
    // to 5 above the bottom.
    const QRect frame(cell.right() - 8, cell.top() + 20, 6, cell.height() - 25);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    // For example, a 72-pixel cell at level 60 gives (72 - 27) * 60 / 100 = 27 pixels, filled up
    // from 6 above the cell's bottom.
    const int height = (cell.height() - 27) * look.dirtyLevel / 100;
    if (height > 0)
        painter.fillRect(QRect(frame.left() + 1, cell.bottom() - 6 - height, frame.width() - 1, height), look.dirtyColor);
}

void PaintChannelBoxes(QPainter& painter, const QRect& cell, const QList<QColor>& boxes, int top)
{
    painter.setPen(Qt::blue);
    // Box k has its left edge at cell.left() + 8 + 15k, so the first three boxes start at 8, 23
    // and 38.
    for (int k = 0; k < boxes.size(); ++k) {
        painter.setBrush(boxes[k]);
        painter.drawRect(QRect(cell.left() + kBoxLeft + kBoxStep * k, cell.top() + top, kBoxWidth, 6));
    }
}

void PaintChannelLetter(QPainter& painter, const QRect& cell, int top, const QString& letter)
{
    QFont font = painter.font();
    font.setPointSize(6);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The letter fits the 7-pixel strip left of the first box, slightly above the box row.
    painter.drawText(QRect(cell.left() + 1, cell.top() + top - 2, kBoxLeft - 1, 10), Qt::AlignLeft | Qt::AlignVCenter, letter);
}

void PaintIsolator(QPainter& painter, const QRect& cell)
{
    // A 24 × 24 frame centred on the cell; the 20 × 20 picture sits 2 pixels inside it.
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
    // Bold and right-aligned, 5 pixels from the top and 4 from the right edge.
    painter.drawText(cell.adjusted(0, 5, -4, 0), Qt::AlignRight | Qt::AlignTop, look.address);
}
} // namespace

TLoopGridDelegate::TLoopGridDelegate(const TLoopGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), fixedParts_(kFixedPartsKiB)
{
}

void TLoopGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The look is rebuilt at every paint, so each paint shows the device's current state.
    const SLoopCellLook look = LoopCellLook(model_.CellState(index));
    painter->save();
    // The disabled palette's text colour serves as the grey for empty-slot addresses.
    PaintCell(*painter, option.rect, look, option.palette.color(QPalette::Disabled, QPalette::Text));
    // The focus frame is drawn after the cell so it lies on top, including over blank cells. save
    // and restore leave the view's painter as it was.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void TLoopGridDelegate::PaintCell(QPainter& painter, const QRect& cell, const SLoopCellLook& look, const QColor& greyText) const
{
    if (!look.drawn)
        return;
    if (look.background.isValid()) {
        painter.setPen(look.background);
        painter.setBrush(look.background);
        // The -1 adjustment keeps the pen's outline inside the cell.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    // The live parts are drawn after this copy so they lie over the fixed parts.
    painter.drawPixmap(cell.topLeft(), FixedParts(look, cell.size(), painter, greyText));
    if (look.dirtyBar)
        PaintDirtyLevel(painter, cell, look);
    PaintChannelBoxes(painter, cell, look.outputBoxes, kOutputRow);
    PaintChannelBoxes(painter, cell, look.inputBoxes, kInputRow);
    if (look.isolatorMark)
        PaintIsolator(painter, cell);
}

QPixmap TLoopGridDelegate::FixedParts(const SLoopCellLook& look, QSize size, const QPainter& target, const QColor& greyText) const
{
    // The key covers only inputs to the fixed parts; colours and levels are drawn live. hatched is
    // not listed, but loopMark is non-empty exactly for hatched cells. The box lists count only by
    // emptiness, which decides the "I"/"O" letters.
    const QString key = QStringList{QString::number(size.width()), QString::number(size.height()), target.font().key(),
                                    greyText.name(), look.loopMark, look.address, QString::number(look.addressGrey),
                                    QString::number(look.picture), QString::number(look.disabledMark), look.typeName,
                                    QString::number(look.inputBoxes.isEmpty()), QString::number(look.outputBoxes.isEmpty())}
                            .join(u'|');
    if (const QPixmap* kept = fixedParts_.object(key))
        return *kept;
    // The pixmap is made in device pixels, size times ratio, so it stays sharp at high pixel
    // ratios.
    const qreal ratio = target.device() != nullptr ? target.device()->devicePixelRatioF() : 1.0;
    auto pixmap = std::make_unique<QPixmap>(size * ratio);
    pixmap->setDevicePixelRatio(ratio);
    pixmap->fill(Qt::transparent);
    {
        QPainter painter(pixmap.get());
        painter.setFont(target.font());
        PaintFixedParts(painter, QRect(QPoint(0, 0), size), look, greyText);
    }
    // The copy is taken first because the cache owns the pixmap after insert and may drop it at
    // once.
    const QPixmap made = *pixmap;
    // The cost is in KiB at 4 bytes per pixel, plus 1. For example, 100 × 72 at ratio 1 gives
    // 28800 / 1024 = 28, plus 1, so 29 KiB.
    fixedParts_.insert(key, pixmap.release(), static_cast<int>(size.width() * size.height() * ratio * ratio * 4 / 1024) + 1);
    return made;
}

void TLoopGridDelegate::PaintFixedParts(QPainter& painter, const QRect& cell, const SLoopCellLook& look, const QColor& greyText)
{
    // The letters switch to a 6-point font; the original is put back before the address.
    const QFont normal = painter.font();
    if (look.hatched) {
        // A hatched cell draws only the hatch and mark, with no picture, name or address.
        PaintOtherLoop(painter, cell, look);
        return;
    }
    const TguiShared* shared = guiShared();
    // The picture sits at the left edge, centred vertically.
    PaintPicture(painter, shared != nullptr ? &shared->imgDev48x48 : nullptr, look.picture, {cell.left(), cell.top() + (cell.height() - 48) / 2});
    PaintPicture(painter, shared != nullptr ? &shared->img32x32 : nullptr, look.disabledMark, cell.topLeft());
    if (!look.typeName.isEmpty()) {
        painter.setPen(Qt::black);
        const QRect name = cell.adjusted(2, 0, -10, -2);
        // Elided to the width left after 2 pixels on the left and 10 on the right, which keep
        // clear of the dirty bar.
        painter.drawText(name, Qt::AlignLeft | Qt::AlignBottom, painter.fontMetrics().elidedText(look.typeName, Qt::ElideRight, name.width()));
    }
    if (!look.outputBoxes.isEmpty())
        PaintChannelLetter(painter, cell, kOutputRow, QStringLiteral("O"));
    if (!look.inputBoxes.isEmpty())
        PaintChannelLetter(painter, cell, kInputRow, QStringLiteral("I"));
    painter.setFont(normal);
    PaintAddress(painter, cell, look, greyText);
}
