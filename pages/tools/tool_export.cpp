/*
 * Runs the CSV export that the tool pages share, and shows the two notices that end an export.
 * ExportCsv holds the host's busy flag through a TPanelOperation for the whole call and asks the
 * dialog service for a file. Once a file is chosen, it moves the host's progress area through two
 * steps while the rows callback is called and its result is written. Anything raised while
 * building or writing the rows is caught and shown as a message built from the raised object's
 * description. The progress area is hidden again on every path.
 */
#include "pages/tools/tool_export.h"

#include "app/dialogs/dialog_service.h"
#include "app/dialogs/slot_guard.h"
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/panel_operation.h"
#include "app/page_framework/panel_operation_host.h"
#include "app/shell/qon_core.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"

#include <QApplication>
#include <QCursor>
#include <QScopeGuard>

void ShowExportedNotice(const TlanguageMngr* language, const QString& fileName)
{
    // The file name sits on its own line under the translated sentence, and OK is the only button
    // and the default one.
    TranslatedMessageDlg(MsgDlgType::Information, Tr(language, "Information"),
                         Tr(language, "Successfully exported to file") + u'\n' + fileName, {MsgDlgBtn::OK},
                         MsgDlgBtn::OK, language);
}

void ShowSaveFailedWarning(const TlanguageMngr* language, const QString& fileName)
{
    TranslatedMessageDlg(MsgDlgType::Warning, Tr(language, "Warning"), Tr(language, "File Save failed") + u'\n' + fileName,
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, language);
}

bool ExportCsv(IPanelOperationHost& host, const TlanguageMngr* language, const SCsvExport& texts,
               const std::function<CsvRows()>& rows)
{
    // Returns before any TPanelOperation is made, so an operation already running keeps its state
    // and no dialog opens.
    if (host.Busy())
        return false;
    // Held until the function returns on every path, including a dialog closed without a file and
    // a caught failure.
    TPanelOperation busy(host, -1);
    FileDialogRequest request;
    request.caption = Tr(language, texts.dialogTitle);
    request.filters = {QStringLiteral("Comma Separated Value (*.csv)")};
    request.defaultSuffix = QStringLiteral("csv");
    const QString fileName = DialogService().GetSaveFileName(request);
    // With no file chosen, nothing is shown or written and the answer is false.
    if (fileName.isEmpty())
        return false;
    // The progress area shows only once a file is chosen; the busy flag is held from the start.
    TInstallationProgress& progress = host.Progress();
    // Two steps: the first before writing, the second either "Done" or "Fail", so the bar reaches
    // its end on both paths.
    progress.ResetPb(2);
    progress.ShowPb();
    // Hides the progress area on every exit from here, including the return inside the catch
    // block.
    const auto hide = qScopeGuard([&progress] { progress.HidePb(); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        progress.IncrementPb(1, Tr(language, texts.stepText));
        // rows() is called only here, inside the try, so a throw while building the rows is
        // reported the same way as a failed write.
        WriteCsvFile(fileName, rows(), TQONCore::ListSeparator());
        progress.IncrementPb(1, Tr(language, "Done"));
        // The wait cursor is restored before the modal notice opens, so the notice never shows
        // under it.
        QApplication::restoreOverrideCursor();
        ShowExportedNotice(language, fileName);
        return true;
    } catch (...) {
        progress.IncrementPb(1, Tr(language, "Fail"));
        QApplication::restoreOverrideCursor();
        // The message joins the class name, the fixed failure text and the raised text with
        // nothing between them, e.g. "QvException" + "Wire Database Export failed, with message :
        // " + the raised text.
        const SRaised raised = DescribeRaised(std::current_exception());
        // Unlike the two notices, this message has an empty title and is given no language
        // manager.
        TranslatedMessageDlg(MsgDlgType::Custom, QString(),
                             raised.className + QLatin1StringView(texts.failureText) + raised.text, {MsgDlgBtn::OK},
                             MsgDlgBtn::OK, nullptr);
        return false;
    }
}
