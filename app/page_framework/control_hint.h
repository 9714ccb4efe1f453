#pragma once
// Hints of tool buttons and controls come in three parts joined by "|": a title, a text and
// the index of the hint's picture in the shared 16 x 16 list (4 information, 12 warning).
// The tool tip shows the picture beside the title in bold above the text; the status tip is
// the text.
#include <QString>

class QWidget;
class QAction;

struct ControlHint {
    QString title;
    QString text;
    int imageIndex = -1;  // -1 when the hint names no picture
};

ControlHint ParseControlHint(const QString& hint);
void SetControlHint(QWidget* control, const QString& hint);
void SetControlHint(QAction* action, const QString& hint);
