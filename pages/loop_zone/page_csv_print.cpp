/*
 * Runs a page's CSV print in two steps. PrintPageCsv holds a panel operation on the page's host,
 * asks for a save file name and hands that name, with the console's list separator, to a
 * caller-given export. ExportPageCsv then checks the extension and writes the rows. It reports
 * each step on the host's progress bar and ends with an information or error dialog. The export
 * runs while `operation` is still held, because that object lives until PrintPageCsv returns.
 */
#include "pages/loop_zone/page_csv_print.h"

#include "app/dialogs/dialog_service.h"
#include "app/dialogs/slot_guard.h"
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/frame_page_simple.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/shell/qon_core.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"

#include <QFileInfo>

namespace {
// An OK-only dialog with no parent widget; its result is ignored.
void ShowMessage(MsgDlgType kind, const QString& caption, const QString& text)
{
    TranslatedMessageDlg(kind, caption, text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}
} // namespace

void PrintPageCsv(TFramePageSimple& page, const char* dialogTitle,
                  const std::function<void(const QString& fileName, const QString& separator)>& exportTo)
{
    IPageHost* host = page.Host();
    if (host == nullptr)
        return;
    // With no host, or when the operation can't be acquired, the function returns before any
    // dialog is shown.
    TPanelOperation operation(*host, 2);
    if (!operation.Acquired())
        return;
    FileDialogRequest request;
    request.caption = Tr(page.LinkedLang(), dialogTitle);
    request.filters = {QStringLiteral("Comma Separated Value (*.csv)")};
    request.defaultSuffix = QStringLiteral("csv");
    const QString fileName = DialogService().GetSaveFileName(request);
    // An empty name means the dialog was left without a file, so nothing is exported.
    if (!fileName.isEmpty())
        exportTo(fileName, TQONCore::ListSeparator());
}

bool ExportPageCsv(const TFramePageSimple& page, const QString& fileName, const QString& separator, const char* stepText,
                   const CsvRows& rows)
{
    IPageHost* host = page.Host();
    const TlanguageMngr* language = page.LinkedLang();
    // The steps are skipped when the page has no host, but the file is still written and the
    // dialogs still shown.
    const auto step = [host](const QString& text) {
        if (host != nullptr)
            host->Progress().IncrementPb(1, text);
    };
    try {
        // The suffix is taken after the last dot and upper-cased, so "a.csv" and "a.Csv" pass. "a"
        // (giving ".") and "a.csv.bak" (giving ".BAK") throw. The throw is caught below, so a
        // wrong extension is reported like a failed write.
        if (QLatin1StringView(".") + QFileInfo(fileName).suffix().toUpper() != QLatin1StringView(".CSV"))
            throw QvException(QStringLiteral("Unknown file extension."));
        step(Tr(language, stepText));
        WriteCsvFile(fileName, rows, separator);
        step(Tr(language, "Done"));
        ShowMessage(MsgDlgType::Information, Tr(language, "Information"),
                    Tr(language, "Successfully exported to file") + u'\n' + fileName);
        return true;
    } catch (...) {
        step(Tr(language, "Fail"));
        const SRaised raised = DescribeRaised(std::current_exception());
        ShowMessage(MsgDlgType::Custom, QString(),
                    raised.className + QStringLiteral("Panel Loop Configuration print failed, with message : ") + raised.text);
        return false;
    }
}
