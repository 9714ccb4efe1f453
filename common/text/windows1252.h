#pragma once
// The "system 8-bit code page" of the console's byte strings: Windows-1252, through our own
// table (Qt 6 carries no such codec). Bytes 0x00-0x7F and 0xA0-0xFF are the same code points;
// 0x80-0x9F hold the typographic characters of the code page. Its five unassigned bytes (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value, as Windows maps
// them, so every byte string converts to text and back unchanged.
#include <QByteArray>
#include <QString>

// Every byte string has a text: this never fails.
QString Windows1252ToText(const QByteArray& bytes);

// The text as Windows-1252 bytes. A character the code page cannot hold raises a QvException
// that names it: a text is never silently changed.
QByteArray TextToWindows1252(const QString& text);
