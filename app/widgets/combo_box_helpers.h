#pragma once
// Finding combo entries by the value they stand for (an enumeration value, a code) rather
// than by their translated caption.
class QComboBox;

// The index of the entry whose item data is the integer `value`, searching from the last
// entry (so the last such entry wins); -1 when none matches or no combo box is given.
int ComboIndexOfObject(int value, const QComboBox* combo);
