#include "app/widgets/rotated_text.h"

#include <QFontMetrics>
#include <QPainter>

void TextOutRotated(QPainter& canvas, int angleDegrees, int x, int y, const QString& text)
{
    canvas.save();
    canvas.translate(x, y);
    canvas.rotate(-angleDegrees); // the painter turns clockwise, screen y growing downwards
    canvas.drawText(0, canvas.fontMetrics().ascent(), text);
    canvas.restore();
}
