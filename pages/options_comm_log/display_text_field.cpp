/*
 * Sets up a line edit for display text: a length cap, the display's key filter, and a rewrite of
 * each user edit into the form the display would show.
 */
#include "pages/options_comm_log/display_text_field.h"

#include "app/pictures/gui_shared.h"
#include "app/widgets/key_filtered_field.h"

#include <QLineEdit>

void MakeDisplayTextField(QLineEdit* field, int maxLength)
{
    field->setMaxLength(maxLength);
    FilterDisplayKeys(field);
    // textEdited fires only on user edits, not on setText, so the rewrite does not trigger itself;
    // the cursor is put back because setText moves it to the end.
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        const QString shown = TguiShared::ValidateLCDString(text);
        if (shown != text) {
            const int cursor = field->cursorPosition();
            field->setText(shown);
            field->setCursorPosition(cursor);
        }
    });
}
