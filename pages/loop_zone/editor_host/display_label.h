#pragma once
// The label box of the device and output editors: what it shows of a stored label, and the
// text the user types kept in the panel display's form.
#include <QString>

class QLineEdit;

// The label without its trailing blanks (labels read from a panel are blank-padded).
QString WithoutTrailingBlanks(QString text);
// Replaces the box's text by its display form, keeping the cursor; returns that form.
QString KeepAsDisplayText(QLineEdit& box, const QString& typed);
