/*
 * Paints a dot-matrix picture of the display from a byte buffer. It fills an olive background,
 * draws every dot of every cell unlit, then draws over them the dots each byte's glyph lights.
 * SetCodes only stores the bytes and schedules a repaint, and paintEvent takes all geometry from
 * the static DotRect and LitDots. Bytes past the 160th are ignored, and cells with no byte stay
 * unlit.
 */
#include "pages/maintenance/screen_saver/lcd_preview.h"

#include "common/text/lcd_charset.h"

#include <QPainter>

namespace {
constexpr int kLeft = 5;
constexpr int kTop = 10;
constexpr int kCellPitchX = 18;  // 6 dots
constexpr int kCellPitchY = 27;  // 9 dots
constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 7;
constexpr int kCells = TLcdPreview::kColumns * TLcdPreview::kRows;
const QColor kBackground(128, 128, 0);
const QColor kUnlitOutline(133, 133, 0);
const QColor kUnlitFill(128, 128, 128);
const QColor kLitOutline(48, 48, 48);
const QColor kLitFill(16, 16, 16);

// With a one-pixel pen, QPainter draws a rectangle one pixel wider and taller than its size, so
// shrinking it by one keeps the dot at kDot x kDot.
void DrawDot(QPainter& painter, const QRect& dot, const QColor& outline, const QColor& fill)
{
    painter.setPen(outline);
    painter.setBrush(fill);
    // A 3 x 3 dot: the outline on its border pixels, the fill inside.
    painter.drawRect(dot.adjusted(0, 0, -1, -1));
}
} // namespace

TLcdPreview::TLcdPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbxLcdDisplay"));
}

void TLcdPreview::SetCodes(const QByteArray& codes)
{
    codes_ = codes;
    update();
}

// For cell 41, column 2, row 3: x = 5 + 18 x 1 + 3 x 2 = 29 and y = 10 + 27 x 1 + 3 x 3 = 46.
QRect TLcdPreview::DotRect(int cell, int column, int row)
{
    const int x = kLeft + kCellPitchX * (cell % kColumns);
    const int y = kTop + kCellPitchY * (cell / kColumns);
    return {x + kDot * column, y + kDot * row, kDot, kDot};
}

QList<QRect> TLcdPreview::LitDots(const QByteArray& codes)
{
    QList<QRect> lit;
    const LcdCharset& charset = LcdCodePage();
    for (int cell = 0; cell < std::min<int>(static_cast<int>(codes.size()), kCells); ++cell) {
        const auto code = static_cast<quint8>(codes[cell]);
        for (int column = 0; column < kGlyphColumns; ++column) {
            const quint8 bits = charset.GetBitmapCol(code, column);
            for (int row = 0; row < kGlyphRows; ++row) {
                // Bit r of a glyph column lights row r counted from the top, so only the low seven
                // bits are used.
                if ((bits >> row) & 1)
                    lit.append(DotRect(cell, column, row));
            }
        }
    }
    return lit;
}

QSize TLcdPreview::sizeHint() const
{
    // 730 x 128 pixels: the margins plus 40 cells of 18 across and 4 rows of 27 down.
    return {2 * kLeft + kCellPitchX * kColumns, 2 * kTop + kCellPitchY * kRows};
}

void TLcdPreview::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    for (int cell = 0; cell < kCells; ++cell) {
        for (int column = 0; column < kGlyphColumns; ++column) {
            for (int row = 0; row < kGlyphRows; ++row)
                DrawDot(painter, DotRect(cell, column, row), kUnlitOutline, kUnlitFill);
        }
    }
    // Lit dots are drawn over the unlit ones in the same rectangles.
    for (const QRect& dot : LitDots(codes_))
        DrawDot(painter, dot, kLitOutline, kLitFill);
}
