/*
 * Builds a named tool button with a 32 x 32 icon size, and sets its icon only when the shared
 * pictures exist and hold that picture.
 */
#include "pages/maintenance/panel_details/image_button.h"

#include "app/pictures/gui_shared.h"

#include <QToolButton>

QToolButton* NewImageButton(QWidget* parent, const char* name, int image)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setIconSize(QSize(32, 32));
    if (guiShared() != nullptr && guiShared()->img32x32.Has(image))
        button->setIcon(guiShared()->img32x32.Icon(image));
    return button;
}
