#pragma once
// Finding combo entries by the value they stand for (an enumeration value, a code) rather
// than by their translated caption, and adding entries whose captions hold names read from a
// panel or a file.
#include <QStringList>
#include <QVariant>

class QComboBox;

// The index of the entry whose item data is the integer `value`, searching from the last
// entry (so the last such entry wins); -1 when none matches or no combo box is given.
int ComboIndexOfObject(int value, const QComboBox* combo);

// Adds an entry captioned with DrawableText of `caption` (drawable_text.h), so the list and the
// closed box show control characters and characters the font cannot draw as blanks. The entry
// is found by its data or position: the name itself stays in the model it was read from.
void AddDrawableItem(QComboBox* combo, const QString& caption, const QVariant& data = QVariant());
void AddDrawableItems(QComboBox* combo, const QStringList& captions);
