/*
 * Shared base of the list pages. The constructor adds the menu items under the toolbar's read,
 * send and selection buttons; the helpers then translate the hints and captions, bind actions
 * through the slot guard, select or invert the list's rows and open a send. A hint is the title,
 * '|', the text and a trailing picture number. OpenSend does nothing without an acquired operation
 * and a host, asks for a selection when there are no rows, and otherwise starts the progress step,
 * stores the form and clears the selection, in that order.
 */
#include "pages/loop_zone/list_page/frame_list_page.h"

#include "app/dialogs/slot_guard.h"
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/real_time/real_time_poller.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "panel_model/panel/qv_panel.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>

namespace {
// The item starts without a caption, which CaricaToolbarTexts sets later; button->menu() is used
// unchecked, so the button must already have its menu.
QAction* AddMenuItem(QAction* button, const char* name)
{
    QAction* item = button->menu()->addAction(QString());
    item->setObjectName(QLatin1StringView(name));
    return item;
}
} // namespace

// Members are initialized in their declaration order, which is also the order in which the items
// enter each menu; reordering the declarations reorders the menus.
TFrameListPage::TFrameListPage(QWidget* parent, SSelectionItemNames selectionNames)
    : TFramePage(parent),
      UploadAll2(AddMenuItem(tbtn5Upload, "UploadAll2")),
      UploadSelection1(AddMenuItem(tbtn5Upload, "UploadSelection1")),
      DownloadSelection1(AddMenuItem(tbtn6Download, "DownloadSelection1")),
      DownloadAll1(AddMenuItem(tbtn6Download, "DownloadAll1")),
      selectAllItem_(AddMenuItem(tbtn7Selection, selectionNames.selectAll)),
      invertSelectionItem_(AddMenuItem(tbtn7Selection, selectionNames.invert))
{
}

bool TFrameListPage::RealTimeRuns() const
{
    // Without a host, real time never counts as running.
    return host_ != nullptr && host_->Poller().ThreadStatus() == tsRUNNING;
}

bool TFrameListPage::RowsHaveEditor() const
{
    return linkedPanel != nullptr && linkedPanel->PanelType() == Epanel_Type::ptQV736;
}

QString TFrameListPage::Hint(const char* title, const char* text, bool warning) const
{
    // For example, title "Information" and text "x" give "Information|x|4", and "Information|x|12"
    // as a warning.
    return Tr(linkedLang, title) + u'|' + Tr(linkedLang, text) + (warning ? QStringLiteral("|12") : QStringLiteral("|4"));
}

void TFrameListPage::CaricaToolbarTexts(std::initializer_list<SButtonHint> hints)
{
    for (const SButtonHint& hint : hints)
        SetControlHint(hint.action, Hint(hint.title, hint.text));
    // The captions are set on every call, so a language change translates them again.
    const std::pair<QAction*, const char*> captions[] = {
        {UploadAll2, "Read All"},   {UploadSelection1, "Read Selection"}, {DownloadSelection1, "Send Selection"},
        {DownloadAll1, "Send All"}, {selectAllItem_, "Select All"},      {invertSelectionItem_, "Invert Selection"},
    };
    for (const auto& [item, caption] : captions)
        item->setText(Tr(linkedLang, caption));
}

void TFrameListPage::ShowReadSendHints(bool realTime, SButtonHint read, SButtonHint send)
{
    // While real time runs, both buttons show this refusal with the warning picture in place of
    // their own texts.
    const char* const refusal = "Operation not possible during Real Time";
    for (const SButtonHint& hint : {read, send})
        SetControlHint(hint.action, Hint(hint.title, realTime ? refusal : hint.text, realTime));
}

void TFrameListPage::Bind(QAction* action, const char* where, std::function<void()> work)
{
    // The work is moved into the lambda so that it outlives this call; every trigger runs it
    // through GuardSlot under the name `where`.
    connect(action, &QAction::triggered, this, [where, work = std::move(work)] { GuardSlot(QLatin1StringView(where), work); });
}

void TFrameListPage::SelectAllRows(QAbstractItemView& list)
{
    list.selectAll();
}

void TFrameListPage::InvertRows(QAbstractItemView& list)
{
    const QAbstractItemModel* model = list.model();
    // An empty model returns here, since the range below would otherwise end at row -1.
    if (model == nullptr || model->rowCount() == 0)
        return;
    // The range covers every cell; Toggle with Rows flips whole rows, so selected rows become
    // unselected and the others become selected.
    const QItemSelection all(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
    list.selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

bool TFrameListPage::OpenSend(const TPanelOperation& operation, qsizetype count, bool noticeWhenNone)
{
    // These cases return false without showing a notice.
    if (!operation.Acquired() || host_ == nullptr)
        return false;
    if (count == 0) {
        if (noticeWhenNone)
            TranslatedMessageDlg(MsgDlgType::Information, Tr(linkedLang, "Information"),
                                 Tr(linkedLang, "Select Item(s) to send to the panel or select") + u' ' + Tr(linkedLang, "Send All")
                                     + u' ' + Tr(linkedLang, "from the dropdown menu"),
                                 {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
        return false;
    }
    // The progress step comes first, then FormToData stores the shown edits, then the selection is
    // cleared; true tells the caller to go on with the send.
    host_->Progress().IncrementPb(0, Tr(linkedLang, "Storing Data"));
    FormToData();
    ClearSelection();
    return true;
}
