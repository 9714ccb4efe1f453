/*
 * Builds the page note: disabled so it draws grey, with 24-pixel margins above and below and 6 at
 * the sides.
 */
#include "app/page_framework/page_note.h"

#include <QLabel>

QLabel* NewPageNote(QWidget* parent, const QString& objectName)
{
    auto* note = new QLabel(parent);
    note->setObjectName(objectName);
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    note->setWordWrap(true);
    note->setEnabled(false);
    note->setContentsMargins(6, 24, 6, 24);
    return note;
}
