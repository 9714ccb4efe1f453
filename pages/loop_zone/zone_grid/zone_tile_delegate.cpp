/*
 * Paints one zone tile per cell of the grid view. It asks the model for the tile's live state and
 * turns it into a look with ZoneTileLook. It then draws in layers: white ground, title band and
 * caption, dotted rule, device squares, field row, disabled mark and, last, the frame. Drawing the
 * frame last keeps the band and the fields from covering it, and the delegate's constants place
 * the squares so they end above the field line.
 */
#include "pages/loop_zone/zone_grid/zone_tile_delegate.h"

#include "app/pictures/gui_shared.h"
#include "app/widgets/drawable_text.h"
#include "pages/loop_zone/zone_grid/zone_grid_model.h"

#include <QPainter>

namespace {
// Picture of a disabled zone in the shared 32 x 32 list.
constexpr int kDisabledPicture = 1;
const QColor kSilver(0xC0, 0xC0, 0xC0);

// Squares go eight a row, one pixel in from the left, each row 8 pixels below the last and the
// first 18 pixels down. Each square is one pixel narrower and lower than its slot, so the silver
// outlines leave gaps. With a 96-pixel cell the slot is (96 - 2) / 8 = 11 pixels, and 32 squares
// fill rows at 18, 26, 34 and 42, the last ending at 49, just above the field line at 50.
void PaintSquares(QPainter& painter, const QRect& cell, const QList<QColor>& squares)
{
    const int width = (cell.width() - 2) / TZoneTileDelegate::kSquaresPerRow;
    painter.setPen(kSilver);
    for (qsizetype i = 0; i < squares.size(); ++i) {
        const int column = int(i % TZoneTileDelegate::kSquaresPerRow);
        const int row = int(i / TZoneTileDelegate::kSquaresPerRow);
        const QRect square(cell.left() + 1 + column * width, cell.top() + TZoneTileDelegate::kSquaresTop + row * TZoneTileDelegate::kSquareHeight,
                           width - 1, TZoneTileDelegate::kSquareHeight - 1);
        painter.fillRect(square, squares[i]);
        painter.drawRect(square);
    }
}

// The strip below the field line is split into four slots of (w + 4) / 4 pixels, 25 for a 96-pixel
// cell. Each fill keeps a pixel off its slot's edges, and the last slot is clipped to the cell's
// right edge. The black line and the three dividers are drawn after the fills, so a fill never
// hides them.
void PaintFields(QPainter& painter, const QRect& cell, const SZoneTileLook& look)
{
    const int top = cell.top() + TZoneTileDelegate::kFieldsTop;
    const int width = (cell.width() + 4) / 4;
    for (int i = 0; i < 4; ++i) {
        if (const auto& colour = look.fields[std::size_t(i)]) {
            const int left = cell.left() + i * width + 1;
            const int right = std::min(cell.left() + (i + 1) * width, cell.right()) - 1;
            painter.fillRect(QRect(QPoint(left, top + 1), QPoint(right, cell.bottom() - 2)), *colour);
        }
    }
    painter.setPen(Qt::black);
    painter.drawLine(cell.left() + 1, top, cell.right() - 1, top);
    for (int i = 1; i < 4; ++i)
        painter.drawLine(cell.left() + i * width, top, cell.left() + i * width, cell.bottom() - 2);
}
} // namespace

void TZoneTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Blank cells, or a view on another model, return at once and leave the cell unpainted.
    const auto* model = qobject_cast<const TZoneGridModel*>(index.model());
    if (model == nullptr || model->ZoneAt(index) == nullptr)
        return;
    const SZoneTileLook look = ZoneTileLook(model->TileState(index));
    const QRect cell = option.rect;
    // save and restore keep this cell's pen, brush, font and render hint from reaching the next
    // cell's painting.
    painter->save();
    painter->fillRect(cell, Qt::white);
    const QRect band(cell.left() + 1, cell.top() + 1, cell.width() - 2, kBandHeight);
    if (look.band)
        painter->fillRect(band, *look.band);
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    painter->drawText(band.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, DrawableText(model->Caption(index), option.font));
    painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter->drawLine(band.left(), band.bottom() + 1, band.right(), band.bottom() + 1);
    PaintSquares(*painter, cell, look.squares);
    PaintFields(*painter, cell, look);
    if (look.disabledMark && guiShared() != nullptr) {
        const QPixmap mark = guiShared()->img32x32.Pixmap(kDisabledPicture);
        painter->drawPixmap(cell.center().x() - mark.width() / 2, cell.top() + kSquaresTop, mark);
    }
    // Antialiasing off keeps the one-pixel frame lines crisp. The rect is shrunk by one at the
    // right and bottom so the pen's line stays inside the cell.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(look.frame, 1));
    painter->drawRoundedRect(cell.adjusted(0, 0, -1, -1), 4, 4);
    // A thicker frame is built from nested rounded rects, each one pixel further in with a radius
    // one smaller; the marked zone's width of 2 adds one rect inside the first.
    for (int inset = 1; inset < look.frameWidth; ++inset)
        painter->drawRoundedRect(cell.adjusted(inset, inset, -1 - inset, -1 - inset), 4 - inset, 4 - inset);
    painter->restore();
}
