#pragma once
// What the tool pages of the utilities page share: the links the tab host gives them (the
// language, the panel or the installation), the toolbar actions with their 32 x 32 pictures,
// and the note that stands in place of a page its panel family cannot use.
#include "app/page_framework/utils_tab_page.h"

#include <QList>
#include <QPointer>

class QAction;
class QLabel;
class QToolBar;

class TToolTabPage : public TUtilsTabPage
{
    Q_OBJECT

public:
    using TUtilsTabPage::TUtilsTabPage;

    void LinkLangMngr(const TlanguageMngr* LangToLink) override { linkedLang = LangToLink; }
    void LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner) override;
    void LinkInstallation(IViewedInstallation* InstTolink) override { linkedInstallation = InstTolink; }

    const TlanguageMngr* LinkedLang() const { return linkedLang; }
    TQVPanel* LinkedPanel() const { return linkedPanel; }
    IViewedInstallation* LinkedInstallation() const { return linkedInstallation; }

protected:
    // An action of the toolbar named for tests, with picture `image` of the shared 32 x 32 list.
    QAction* AddToolAction(QToolBar* toolbar, const char* name, int image);
    // A page without the manager of its panel family neither shows nor keeps anything: with
    // `shown` a one-line note (the translated `note`) takes the place of all its controls,
    // buttons included; without, the controls it hid come back.
    void ShowNoteInPlaceOfContent(bool shown, const char* note);

    const TlanguageMngr* linkedLang = nullptr;
    TQVPanel* linkedPanel = nullptr;
    IViewedInstallation* linkedInstallation = nullptr;

private:
    QPointer<QLabel> note_;
    QList<QPointer<QWidget>> hiddenByNote_;
};
