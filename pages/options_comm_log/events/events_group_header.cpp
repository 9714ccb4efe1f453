/*
 * Draws the captions that group the events grid's columns. Each span's box is as wide as the sum
 * of its columns' widths and moves with the grid's horizontal header. The page sets the spans
 * after every rebuild. The two header signals repaint the strip whenever columns scroll or change
 * width.
 */
#include "pages/options_comm_log/events/events_group_header.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

TEventsGroupHeader::TEventsGroupHeader(QTableView& grid, QWidget* parent) : QWidget(parent), grid_(grid)
{
    // Always its own height: a tall grid must not squeeze the captions away.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The strip follows the grid's columns as they scroll or change width.
    connect(grid_.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { update(); });
    connect(grid_.horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { update(); });
}

void TEventsGroupHeader::SetSpans(QList<SSpan> spans)
{
    spans_ = std::move(spans);
    update();
}

QSize TEventsGroupHeader::sizeHint() const
{
    // The width follows the grid, and the height is one text line plus a little padding.
    return {grid_.sizeHint().width(), fontMetrics().height() + 6};
}

void TEventsGroupHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QHeaderView& header = *grid_.horizontalHeader();
    // This shift turns header positions, which count from the grid's viewport, into this widget's
    // coordinates, so the boxes line up even when the grid's frame or parent offsets the viewport.
    const int offset = grid_.viewport()->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x();
    for (const SSpan& span : spans_) {
        int width = 0;
        for (int c = span.firstColumn; c <= span.lastColumn; ++c)
            width += header.sectionSize(c);
        // A span whose columns all have width 0, such as a communicator with no shown entry, draws
        // nothing.
        if (width <= 0)
            continue;
        // One pixel is taken off each side so the outline stays inside the span's columns.
        const QRect box(offset + header.sectionViewportPosition(span.firstColumn), 0, width - 1, height() - 1);
        painter.fillRect(box, palette().button());
        painter.setPen(palette().mid().color());
        painter.drawRect(box);
        painter.setPen(palette().buttonText().color());
        painter.drawText(box, Qt::AlignCenter, span.caption);
    }
}
