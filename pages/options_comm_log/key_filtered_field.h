#pragma once
// Edit fields that take only some typed characters (telephone numbers, hex codes): each
// printable key goes through the filter, which may replace it (upper-casing) or refuse it
// (the key is dropped). Control keys, shortcuts and pasted text are not keys of the filter;
// the fields check pasted text when it is stored.
#include <functional>

#include <QString>

class QChar;
class QLineEdit;

// True keeps the key as the filter left it; false drops it.
using KeyFilter = std::function<bool(QChar& key)>;

void FilterFieldKeys(QLineEdit* field, KeyFilter filter);

// The filter of hex fields: 0-9 and A-F, letters upper-cased.
bool HexDigitKey(QChar& key);
// Upper-cased hex digits of the text, cut at the first other character.
QString LeadingHexDigits(const QString& text);
// Upper-cased hex digits of the text, every other character left out.
QString HexDigits(const QString& text);
