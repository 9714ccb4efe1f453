#pragma once
// Texts written at an angle, such as the terminal labels along the wiring drawings.
#include <QString>

class QPainter;

// Draws the text with the painter's current font turned counter-clockwise by the angle in
// degrees about (x, y), the top-left corner of the text; the painter's state is kept.
void TextOutRotated(QPainter& canvas, int angleDegrees, int x, int y, const QString& text);
