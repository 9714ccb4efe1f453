#pragma once
// The grey line a page shows where it has nothing to show: a prompt to select something, or
// the note that its panel family has no settings there.
#include <QString>

class QLabel;
class QWidget;

// A greyed label centred at the top of its place, wrapping long texts; the caller puts it into
// a layout and sets its text.
QLabel* NewPageNote(QWidget* parent, const QString& objectName);
