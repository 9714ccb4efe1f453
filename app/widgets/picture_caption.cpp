/*
 * Shows the caption as text only when the picture is null; the tooltip and accessible name always
 * carry it.
 */
#include "app/widgets/picture_caption.h"

#include <QAbstractButton>

void ShowPictureForCaption(QAbstractButton& button, const QIcon& picture, const QString& caption)
{
    button.setIcon(picture);
    button.setText(picture.isNull() ? caption : QString());
    button.setToolTip(caption);
    button.setAccessibleName(caption);
}
