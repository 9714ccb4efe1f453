/*
 * Draws a rotated label onto a white image and takes the bounding box of its dark pixels to check
 * where TextOutRotated put the text and that the painter's font and transform come back unchanged.
 */
#include "app/widgets/rotated_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels darker than mid-grey count as ink; an image without any leaves the bounds
            // null.
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}
} // namespace

TEST(RotatedText, NinetyDegreesRunsUpwardsFromTheTopLeftCorner)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("Loop 1 +");

    TextOutRotated(painter, 90, 60, 150, text);
    EXPECT_EQ(painter.font(), font);
    EXPECT_TRUE(painter.transform().isIdentity());
    painter.end();

    // Turned counter-clockwise about (60, 150): the text climbs from y 150 and its line
    // height spans x 60 to 60 + height.
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), ink.width());
    EXPECT_GE(ink.left(), 60);
    EXPECT_LE(ink.right(), 60 + metrics.height());
    EXPECT_LE(ink.bottom(), 150);
    // The ink may start up to the text's advance plus one pixel above the anchor at y 150.
    EXPECT_GE(ink.top(), 150 - metrics.horizontalAdvance(text) - 1);
    EXPECT_GT(ink.height(), metrics.horizontalAdvance(text) / 2);
}
