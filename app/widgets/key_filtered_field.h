#pragma once
// Edit fields that take only some typed characters (telephone numbers, hex codes, texts for the
// panel display): each printable key goes through the filter, which may replace it
// (upper-casing, the display's form of a letter) or refuse it (the key is dropped). Control
// keys, shortcuts and pasted text are not keys of the filter; the fields check pasted text when
// it is stored.
#include <functional>

#include <QString>

class QChar;
class QLineEdit;

// True keeps the key as the filter left it; false drops it.
using KeyFilter = std::function<bool(QChar& key)>;

void FilterFieldKeys(QLineEdit* field, KeyFilter filter);

// The filter of number fields: 0-9 only.
bool DigitKey(QChar& key);
// The filter of hex fields: 0-9 and A-F, letters upper-cased.
bool HexDigitKey(QChar& key);
// The filter of texts for the panel display: a character the display has goes in as the
// display shows it; any other is refused with a beep.
bool DisplayKey(QChar& key);
// Filters the field's keys through DisplayKey for the field's life.
void FilterDisplayKeys(QLineEdit* field);
// Keeps only the hex digits, upper-cased, of every change the user makes to the field, pasted
// text too, so nothing is dropped unseen when the field is stored; `refused` runs (a beep) when
// a character was left out. The field stays marked as modified by the user.
void KeepHexDigitsOfEdits(QLineEdit* field, std::function<void()> refused);
// Upper-cased hex digits of the text, cut at the first other character.
QString LeadingHexDigits(const QString& text);
// Upper-cased hex digits of the text, every other character left out.
QString HexDigits(const QString& text);
