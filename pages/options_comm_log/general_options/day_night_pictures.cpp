/*
 * Draws the page's small marks as 20-pixel-square transparent pixmaps with antialiasing: a sun of
 * eight rays around a filled disc, a crescent moon, and a round lamp whose fill follows a flag.
 * Each function starts from Blank and paints with its own QPainter.
 */
#include "pages/options_comm_log/general_options/day_night_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kSize = 20;

QPixmap Blank()
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    return picture;
}
}  // namespace

QPixmap SunPicture()
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(230, 150, 0), 1.5));
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    for (int ray = 0; ray < 8; ++ray) {
        painter.save();
        painter.translate(centre);
        // The rays sit 45 degrees apart, so eight of them close the circle; each runs from radius
        // 6 to 9 and leaves a gap outside the 4.5 disc.
        painter.rotate(ray * 45.0);
        painter.drawLine(QPointF(0, 6), QPointF(0, 9));
        painter.restore();
    }
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(centre, 4.5, 4.5);
    return picture;
}

QPixmap MoonPicture()
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QPointF(10, 10), 8, 8);
    QPainterPath bite;
    bite.addEllipse(QPointF(14, 7), 7, 7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 90, 160));
    // The crescent is the disc at 10,10 of radius 8 minus the disc at 14,7 of radius 7, so the
    // bite takes its upper right side.
    painter.drawPath(disc.subtracted(bite));
    return picture;
}

QPixmap ReminderPicture(bool on)
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(on ? QColor(40, 180, 60) : QColor(170, 170, 170));
    painter.drawEllipse(QPointF(kSize / 2.0, kSize / 2.0), 7, 7);
    return picture;
}
