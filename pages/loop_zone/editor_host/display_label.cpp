/*
 * Trims a stored label's trailing blanks, and rewrites typed text into its display form without
 * moving the cursor.
 */
#include "pages/loop_zone/editor_host/display_label.h"

#include "app/pictures/gui_shared.h"

#include <QLineEdit>

QString WithoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    text.truncate(end);
    return text;
}

QString KeepAsDisplayText(QLineEdit& box, const QString& typed)
{
    const QString shown = TguiShared::ValidateLCDString(typed);
    if (shown != typed) {
        // setText moves the cursor to the end, so its position is read first and put back
        // afterwards.
        const int cursor = box.cursorPosition();
        box.setText(shown);
        box.setCursorPosition(cursor);
    }
    return shown;
}
