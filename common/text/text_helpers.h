#pragma once
// Small text helpers: filling a text to a width for fixed-width fields and columns, and the
// conditional pick used when building captions.
#include <QByteArray>
#include <QString>

// The text followed by fill characters up to `width`; a text as long or longer comes back
// unchanged (never cut).
QString PadRight(const QString& text, QChar fill, int width);
// The same on byte strings (panel display texts, fixed-size page fields).
QByteArray PadRightAnsi(const QByteArray& text, char fill, int width);
// The fill characters go in front.
QString PadLeft(const QString& text, QChar fill, int width);

inline QString IfThenStr(bool condition, const QString& whenTrue, const QString& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}
