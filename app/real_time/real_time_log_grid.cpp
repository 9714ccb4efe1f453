/*
 * Sizes the real-time log table to its width. ColumnWidths turns per-column shares into pixel
 * widths, FontPointSize picks the font size, and ApplyWidths applies both after every refresh and
 * every resize. The grid owns its model as a member, so the model lives exactly as long as the
 * view.
 */
#include "app/real_time/real_time_log_grid.h"

#include "app/widgets/drawable_text.h"

#include <QHeaderView>
#include <algorithm>
#include <cmath>

namespace {
using Widths = std::array<int, TRealTimeLogModel::kColumnCount>;

// Share of the width in hundredths and the cap of each column but the description; 0 for none.
struct ColumnShare {
    // Per cent of the grid width the column gets before the cap.
    int hundredths;
    int cap;
};
// One entry per column in TRealTimeLogModel::Column order; the description's entry is skipped and
// never read.
constexpr ColumnShare kShares[TRealTimeLogModel::kColumnCount] = {
    {9, 70}, {9, 60}, {10, 70}, {0, 0}, {5, 70}, {4, 30}, {15, 0}, {5, 40}, {17, 0}, {10, 0}};

constexpr int kDescriptionMargin = 40;
constexpr int kDescriptionMinimum = 130;
} // namespace

TRealTimeLogGrid::TRealTimeLogGrid(QWidget* parent) : QTableView(parent)
{
    setModel(&model_);
    // Parented to the grid, which deletes it.
    setItemDelegate(new TDrawableTextDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // The description column, not the last one, takes the spare width.
    horizontalHeader()->setStretchLastSection(false);
}

void TRealTimeLogGrid::RefreshRealTimeLog(const TQVPanel& panel, bool userMode)
{
    model_.RefreshRealTimeLog(panel, userMode);
    // With the focus the user may be reading older rows, so the position is kept.
    if (!hasFocus())
        scrollToBottom();
    ApplyWidths();
    viewport()->update();
}

Widths TRealTimeLogGrid::ColumnWidths(int width)
{
    // Worked case for 800 pixels: unit 8; Date 72 capped to 70, Time 60, Class 70, Panel 40, Loop
    // 30, Device 120, Mode 40, Thr./Chan. 136, Zone 80; others 646, so description max(800 - 646 -
    // 40, 130) = 130.
    const double unit = width / 100.0;
    Widths widths{};
    int others = 0;
    for (int column = 0; column < TRealTimeLogModel::kColumnCount; ++column) {
        const ColumnShare share = kShares[column];
        if (column == TRealTimeLogModel::colDescription)
            continue;
        // Rounded to the nearest pixel: at 730 pixels, 9 shares of 7.3 give 65.7, so 66.
        int columnWidth = static_cast<int>(std::llrint(share.hundredths * unit));
        if (share.cap > 0)
            columnWidth = std::min(columnWidth, share.cap);
        widths[static_cast<std::size_t>(column)] = columnWidth;
        others += columnWidth;
    }
    // On a narrow grid the minimum wins and the columns together can exceed the width.
    widths[TRealTimeLogModel::colDescription] = std::max(width - others - kDescriptionMargin, kDescriptionMinimum);
    return widths;
}

int TRealTimeLogGrid::FontPointSize(int width)
{
    // 500 pixels give 6 points, 700 give 8, and under 100 give 1.
    return width <= 700 ? width / 100 + 1 : 8;
}

void TRealTimeLogGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The widths follow every resize, not only refreshes.
    ApplyWidths();
}

void TRealTimeLogGrid::ApplyWidths()
{
    const Widths widths = ColumnWidths(width());
    for (int column = 0; column < TRealTimeLogModel::kColumnCount; ++column)
        setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    QFont gridFont = font();
    const int points = FontPointSize(width());
    // The font is set only when the size changes, so a resize that keeps the same size leaves it
    // untouched.
    if (gridFont.pointSize() != points) {
        gridFont.setPointSize(points);
        setFont(gridFont);
    }
}
