#pragma once
// Edit fields whose text goes to the panel display (names of delays and threshold sets): each
// typed key passes the display's character filter (a character the display lacks is dropped
// with a beep) and every edit is shown as the display would show it.
class QLineEdit;

void MakeDisplayTextField(QLineEdit* field, int maxLength);
