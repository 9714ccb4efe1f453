/*
 * Filters key presses on a line edit. A key that is not printable passes unchanged. A printable
 * character is run through ValidateLCDCharacter, and the result decides whether the key passes, is
 * swallowed, or is replaced by the mapped character.
 */
#include "pages/maintenance/panel_details/lcd_key_filter.h"

#include "app/pictures/gui_shared.h"

#include <QKeyEvent>
#include <QLineEdit>

void TLcdKeyFilter::Install(QLineEdit& field)
{
    // The field is the filter's parent, so the filter is deleted with the field.
    field.installEventFilter(new TLcdKeyFilter(&field));
}

bool TLcdKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || event->type() != QEvent::KeyPress)
        return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.isEmpty() || !typed.front().isPrint())
        return false;
    QChar key = typed.front();
    TguiShared::ValidateLCDCharacter(key);
    // A null result means the display lacks the character, so the key is swallowed.
    if (key.isNull())
        return true;
    // An unchanged character reaches the field normally; a mapped one is inserted in its place and
    // the original key is dropped.
    if (key == typed.front())
        return false;
    field->insert(QString(key));
    return true;
}
