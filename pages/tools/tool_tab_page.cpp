#include "pages/tools/tool_tab_page.h"

#include "app/pictures/gui_shared.h"

#include <QAction>
#include <QToolBar>

void TToolTabPage::LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner)
{
    linkedPanel = PnlTolink;
    linkedInstallation = owner;
}

QAction* TToolTabPage::AddToolAction(QToolBar* toolbar, const char* name, int image)
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1StringView(name));
    if (const TguiShared* shared = guiShared())
        action->setIcon(shared->img32x32.Icon(image));
    toolbar->addAction(action);
    return action;
}
