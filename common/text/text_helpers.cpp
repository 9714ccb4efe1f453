/*
 * Padding uses Qt's justify functions with truncation off, so a text at or past the width comes
 * back whole.
 */
#include "common/text/text_helpers.h"

QString PadRight(const QString& text, QChar fill, int width)
{
    return text.leftJustified(width, fill, false);
}

QByteArray PadRightAnsi(const QByteArray& text, char fill, int width)
{
    return text.leftJustified(width, fill, false);
}

QString PadLeft(const QString& text, QChar fill, int width)
{
    return text.rightJustified(width, fill, false);
}
