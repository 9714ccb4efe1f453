/*
 * Paints the lamps that StatusLamps returns for the linked panel, in two columns of 20 px rows,
 * each a picture followed by translated text, with a connection-lost line under the left column.
 * Link fixes the minimum width from the widest translated text. paintEvent rebuilds the lamps from
 * the panel's live status every time it runs, so a refresh only has to ask for a repaint.
 */
#include "pages/maintenance/remote_ui/status_lamps_box.h"

#include "app/pictures/gui_shared.h"
#include "common/real_time/real_time_status.h"
#include "common/text/translated.h"
#include "pages/maintenance/remote_ui/status_lamps.h"
#include "panel_model/panel/qv_panel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kRowHeight = 20;
constexpr int kTextOffset = 22;
// Six left rows of 20 px end at 120, so the connection-lost line sits right under them; the
// minimum height of 140 leaves room for it.
constexpr int kConnectionLostTop = 120;
constexpr int kFontSize = 9;
// What the text of a left row keeps free at its right: the half width less 15.
constexpr int kLeftTextMargin = 15;

QFont LampFont(QFont font)
{
    font.setPointSize(kFontSize);
    return font;
}
} // namespace

TStatusLampsBox::TStatusLampsBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbxRtStatus"));
    setMinimumHeight(kConnectionLostTop + kRowHeight);
}

void TStatusLampsBox::Link(const TQVPanel* panel, std::function<bool()> linkFailing, const TlanguageMngr* language)
{
    panel_ = panel;
    linkFailing_ = std::move(linkFailing);
    language_ = language;
    // Each column is half the box: wide enough that the longest lamp text is never cut.
    const QFontMetrics metrics(LampFont(font()));
    // An empty status with slaves yields every row of both tables, so the widest text is found
    // over all of them; being lit never changes a row's text.
    const SStatusLamps every = StatusLamps({}, true, false);
    int longest = 0;
    for (const auto* column : {&every.left, &every.right}) {
        for (const SStatusLamp& lamp : *column)
            longest = std::max(longest, metrics.horizontalAdvance(Tr(language_, lamp.text)));
    }
    // Each half has to hold the 22 px picture offset, the 15 px margin, the text and 1 px. For
    // example, a longest text of 100 px gives 2 × 138 = 276 px.
    setMinimumWidth(2 * (kTextOffset + kLeftTextMargin + longest + 1));
    update();
}

void TStatusLampsBox::paintEvent(QPaintEvent*)
{
    const TguiShared* pictures = guiShared();
    if (panel_ == nullptr || pictures == nullptr)
        return;
    const SStatusLamps lamps =
        StatusLamps(panel_->RtStatus().Status(), panel_->Num_Slaves() > 0, linkFailing_ && linkFailing_());
    QPainter painter(this);
    painter.setFont(LampFont(painter.font()));
    const auto drawColumn = [&](const std::vector<SStatusLamp>& column, int firstRow, int left, int textRight) {
        for (std::size_t i = 0; i < column.size(); ++i) {
            const SStatusLamp& lamp = column[i];
            // Rows are placed by their absolute row number, so the right column begins at
            // rightFirstRow × 20. Day Mode stays on row 5 (top 100) whether or not the network
            // rows show.
            const int top = (firstRow + static_cast<int>(i)) * kRowHeight;
            pictures->img20x20.Draw(painter, QPoint(left, top), lamp.lit ? (lamp.alarm ? kAlarmLitImage : kLitImage) : kUnlitImage);
            const QRect textBox(QPoint(left + kTextOffset, top + 2), QPoint(textRight, top + kRowHeight));
            painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, Tr(language_, lamp.text));
        }
    };
    drawColumn(lamps.left, 0, 0, width() / 2 - kLeftTextMargin);
    if (lamps.connectionLost) {
        pictures->img16x16.Draw(painter, QPoint(0, kConnectionLostTop), kConnectionLostImage);
        painter.setPen(Qt::red);
        painter.drawText(QRect(QPoint(20, kConnectionLostTop), QPoint(width() - 5, kConnectionLostTop + kRowHeight)),
                         Qt::AlignLeft | Qt::AlignVCenter, Tr(language_, "Connection Lost"));
        painter.setPen(Qt::black);
    }
    // The right column starts 10 px left of the middle, and its text ends 15 px from the box's
    // right edge.
    drawColumn(lamps.right, lamps.rightFirstRow, width() / 2 - 10, width() - 15);
}
