/*
 * Keeps the links that the tab host hands to a tool page, adds toolbar actions with pictures from
 * the shared list, and swaps a page's controls for a note and back. The note remembers which
 * controls it hid, so hiding the note shows only those controls again.
 */
#include "pages/tools/tool_tab_page.h"

#include "app/page_framework/page_note.h"
#include "app/pictures/gui_shared.h"
#include "common/text/translated.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <utility>

void TToolTabPage::LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner)
{
    // Sets both links in one call; a later LinkInstallation replaces only the installation.
    linkedPanel = PnlTolink;
    linkedInstallation = owner;
}

QAction* TToolTabPage::AddToolAction(QToolBar* toolbar, const char* name, int image)
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1StringView(name));
    // Without the shared pictures, the action is still added, with no icon.
    if (const TguiShared* shared = guiShared())
        action->setIcon(shared->img32x32.Icon(image));
    toolbar->addAction(action);
    return action;
}

void TToolTabPage::ShowNoteInPlaceOfContent(bool shown, const char* note)
{
    if (!shown) {
        if (note_ != nullptr)
            note_->hide();
        // std::exchange empties the list, so a second call with shown false shows nothing again;
        // QPointer skips controls deleted in the meantime.
        for (const QPointer<QWidget>& control : std::exchange(hiddenByNote_, {})) {
            if (control != nullptr)
                control->show();
        }
        return;
    }
    // Made on the first call and reused after that; in a box layout it goes first with stretch 1,
    // so it fills the page.
    if (note_ == nullptr) {
        note_ = NewPageNote(this, QStringLiteral("lblNote"));
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->insertWidget(0, note_, 1);
    }
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only controls visible to the page are hidden and remembered, so controls already hidden
        // stay hidden when the note goes, and a repeated call adds no duplicates.
        if (control != note_ && control->isVisibleTo(this)) {
            control->hide();
            hiddenByNote_ << control;
        }
    }
    note_->setText(Tr(linkedLang, note));
    note_->show();
}
