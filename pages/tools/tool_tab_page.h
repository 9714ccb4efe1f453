#pragma once
// What the tool pages of the utilities page share: the links the tab host gives them (the
// view's page host, the language, the panel or the installation) and the toolbar actions
// with their 32 x 32 pictures.
#include "app/page_framework/utils_tab_page.h"

class IPageHost;
class QAction;
class QToolBar;

class TToolTabPage : public TUtilsTabPage
{
    Q_OBJECT

public:
    using TUtilsTabPage::TUtilsTabPage;

    void LinkHost(IPageHost* host) override { host_ = host; }
    void LinkLangMngr(const TlanguageMngr* LangToLink) override { linkedLang = LangToLink; }
    void LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner) override;
    void LinkInstallation(IViewedInstallation* InstTolink) override { linkedInstallation = InstTolink; }

    IPageHost* Host() const { return host_; }
    const TlanguageMngr* LinkedLang() const { return linkedLang; }
    TQVPanel* LinkedPanel() const { return linkedPanel; }
    IViewedInstallation* LinkedInstallation() const { return linkedInstallation; }

protected:
    // An action of the toolbar named for tests, with picture `image` of the shared 32 x 32 list.
    QAction* AddToolAction(QToolBar* toolbar, const char* name, int image);

    IPageHost* host_ = nullptr;
    const TlanguageMngr* linkedLang = nullptr;
    TQVPanel* linkedPanel = nullptr;
    IViewedInstallation* linkedInstallation = nullptr;
};
