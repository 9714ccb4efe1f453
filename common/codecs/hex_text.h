#pragma once
// Hexadecimal texts of the panel link: byte dumps for logs and dialogs, and the short hex
// fields (Contact-ID codes, key-filtered entries) typed by the installer.
#include <QByteArray>
#include <QString>
#include <cstdint>

// The value of one hex digit, letters in either case; -1 for any other character.
int HexDigitValue(QChar c);

// Each byte as two upper-case hex digits, bytes separated by single blanks ("01 A2 FF").
QString BytesToHexText(const QByteArray& data);

// The value of the hex digits, most significant first, letters in either case. Only the
// first 8 characters count (a longer text wraps like a 32-bit integer would); reading stops
// at the first character that is not a hex digit; an empty text gives 0.
std::int32_t HexTextToInt(const QString& text);
