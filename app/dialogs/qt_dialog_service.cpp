/*
 * Carries out dialog requests with Qt widgets, each parented to the active window. A message
 * request becomes a QMessageBox. Its standard buttons are mapped from the request's button kinds,
 * and the clicked button is mapped back to a kind. Open and save requests share one QFileDialog
 * setup that differs only in accept mode, and a modal form is simply executed. The
 * anonymous-namespace helpers hold the enum mappings and that shared setup.
 */
#include "app/dialogs/qt_dialog_service.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Custom, and any value outside the listed enumerators, gets no icon.
QMessageBox::Icon IconOf(MsgDlgType kind)
{
    switch (kind) {
    case MsgDlgType::Warning:
        return QMessageBox::Warning;
    case MsgDlgType::Error:
        return QMessageBox::Critical;
    case MsgDlgType::Information:
        return QMessageBox::Information;
    case MsgDlgType::Confirmation:
        return QMessageBox::Question;
    case MsgDlgType::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

// The platform's own button for each kind; its role tells the style where to place it.
QMessageBox::StandardButton StandardButtonOf(MsgDlgBtn button)
{
    switch (button) {
    case MsgDlgBtn::Yes:
        return QMessageBox::Yes;
    case MsgDlgBtn::No:
        return QMessageBox::No;
    case MsgDlgBtn::OK:
        return QMessageBox::Ok;
    case MsgDlgBtn::Cancel:
        return QMessageBox::Cancel;
    case MsgDlgBtn::Abort:
        return QMessageBox::Abort;
    case MsgDlgBtn::Retry:
        return QMessageBox::Retry;
    case MsgDlgBtn::Ignore:
        return QMessageBox::Ignore;
    // All is mapped to QMessageBox::YesAll, while YesToAll has its own case below.
    case MsgDlgBtn::All:
        return QMessageBox::YesAll;
    case MsgDlgBtn::NoToAll:
        return QMessageBox::NoToAll;
    case MsgDlgBtn::YesToAll:
        return QMessageBox::YesToAll;
    case MsgDlgBtn::Help:
        return QMessageBox::Help;
    case MsgDlgBtn::Close:
        return QMessageBox::Close;
    }
    // Reached only for a value outside the listed enumerators.
    return QMessageBox::NoButton;
}

// setOptions replaces the whole option set, so this single flag is the only option the file
// dialogs get; every other option stays at Qt's default.
QFileDialog::Options FileDialogOptions()
{
    // The console asks before overwriting in its own words.
    return QFileDialog::DontConfirmOverwrite;
}

QString SelectedFilter(const FileDialogRequest& request)
{
    // QStringList::value gives an empty string for an index outside the list, e.g. selectedFilter
    // 2 with two filters, instead of failing.
    return request.filters.value(request.selectedFilter);
}

// The chosen file of a dialog run for the request; empty when cancelled.
QString RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    // Filters are joined with ";;", the separator QFileDialog splits a filter string on; directory
    // may also carry a file name to propose.
    QFileDialog dialog(QApplication::activeWindow(), request.caption, request.directory, request.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(mode);
    // Only open dialogs insist on an existing file; save dialogs keep the default mode and accept
    // any typed name.
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOptions(FileDialogOptions());
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectNameFilter(SelectedFilter(request));
    // A cancel and an accept with no selected file both give the empty string that the interface
    // defines as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

// Returns the kind of the clicked button, or nullopt when clickedButton matches none of the
// buttons added for the request.
std::optional<MsgDlgBtn> TQtDialogService::ShowModal(const MsgDlgRequest& request)
{
    // The request's message doubles every ampersand for accelerator-aware labels; the box
    // shows plain text, so they are single again.
    QMessageBox box(IconOf(request.kind), request.caption, QString(request.message).replace(QStringLiteral("&&"), QStringLiteral("&")),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Plain-text format makes any markup in the message show literally instead of being
    // interpreted.
    box.setTextFormat(Qt::PlainText);
    // Pairs each added button with its request kind, in request order, so the click can be mapped
    // back to a kind after exec.
    QList<std::pair<QAbstractButton*, MsgDlgBtn>> buttons;
    for (const MsgDlgButtonCaption& item : request.buttons) {
        QPushButton* button = box.addButton(StandardButtonOf(item.button));
        // An empty caption keeps Qt's own text for that standard button.
        if (!item.caption.isEmpty())
            button->setText(item.caption);
        buttons.append({button, item.button});
        // If several entries carry the default kind, each call replaces the last, so the last such
        // button ends as the default.
        if (item.button == request.defaultButton)
            box.setDefaultButton(button);
    }
    box.exec();
    // The first pair whose button is the clicked one decides the answer.
    for (const auto& [button, kind] : buttons) {
        if (box.clickedButton() == button)
            return kind;
    }
    return std::nullopt;
}

QString TQtDialogService::GetOpenFileName(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

QString TQtDialogService::GetSaveFileName(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

// Returns QDialog::exec's own result code unchanged.
int TQtDialogService::ExecModal(QDialog& dialog)
{
    return dialog.exec();
}
