/*
 * Builds unparented tool buttons and a row layout for a page's commands. Each button shows its
 * text beside a 24-pixel icon taken from the shared image list.
 */
#include "app/widgets/page_command_row.h"

#include "app/pictures/gui_shared.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {
constexpr int kIconSize = 24;
}

QToolButton* NewPageCommandButton(const char* name, int image)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1StringView(name));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setIconSize(QSize(kIconSize, kIconSize));
    // Without the shared pictures or that image, the button has no icon.
    if (const TguiShared* shared = guiShared(); shared != nullptr && shared->img32x32.Has(image))
        button->setIcon(shared->img32x32.Icon(image));
    return button;
}

QHBoxLayout* NewPageCommandRow(std::initializer_list<QToolButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (QToolButton* button : buttons)
        row->addWidget(button);
    // The trailing stretch keeps the buttons packed at the left.
    row->addStretch(1);
    return row;
}
