/*
 * Carries out the event-log page's toolbar commands against the page's linked panel and the host's
 * progress area and message manager. Every command except clearing first acquires a
 * TPanelOperation and returns at once if it cannot. Once the operation is acquired,
 * HideProgressOnExit makes every later return hide the progress bar. ImportLogFile and
 * ExportLogFile catch any exception, report it in a message box and return false. A successful
 * read or import ends in DataToForm, which clears the filters and shows the whole new log.
 */
#include "pages/options_comm_log/event_log/log_page_commands.h"

#include "app/dialogs/dialog_service.h"
#include "app/installation_view/installation_progress.h"
#include "app/dialogs/slot_guard.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/shell/qon_core.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/csv_writer.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/event_log/frame_log_page.h"
#include "panel_link/files/event_log_file.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/panel/qv_panel.h"

#include <QFileInfo>

namespace {
// This is the length of the upload's progress bar. The upload advances the bar three times by one
// itself, and hands the bar's progress event to ReadLogData in between.
constexpr int kReadSteps = 502;

const QStringList& LogFileFilters()
{
    static const QStringList filters = {QStringLiteral("Legacy Log File (*.qvl *.QVL)"), QStringLiteral("Log Plain File (*.xml *.XML)"),
                                        QStringLiteral("Log Compressed File (*.xmc *.XMC)")};
    return filters;
}

ModalResult Ask(MsgDlgType kind, const QString& caption, const QString& text, MsgDlgButtons buttons, MsgDlgBtn byDefault,
                const TlanguageMngr* language)
{
    return TranslatedMessageDlg(kind, caption, text, buttons, byDefault, language);
}

// Called without a language for exception texts, which are shown as raised rather than passed
// through Tr.
void Tell(MsgDlgType kind, const QString& caption, const QString& text, const TlanguageMngr* language = nullptr)
{
    Ask(kind, caption, text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, language);
}

// Any format other than Compressed and Legacy, including Unknown, gets the plain-file text.
QString LoadingText(ELogFileFormat format)
{
    switch (format) {
    case ELogFileFormat::Compressed: return QStringLiteral("Loading compressed Log file from disk");
    case ELogFileFormat::Legacy: return QStringLiteral("Loading legacy Log file from disk");
    default: return QStringLiteral("Loading plain Log file from disk");
    }
}

QString SavingText(ELogFileFormat format)
{
    switch (format) {
    case ELogFileFormat::Legacy: return QStringLiteral("Saving data (QVL format)");
    case ELogFileFormat::Csv: return QStringLiteral("Saving data (CSV format)");
    case ELogFileFormat::Compressed: return QStringLiteral("Creating File On Disk");
    default: return QStringLiteral("Saving XML file to disk");
    }
}

}  // namespace

// The order is fixed: acquire the busy flag, confirm, show the bar, then arm HideProgressOnExit so
// every early return leaves no bar visible. A failed panel check returns before the log is
// touched. A failed read is reported but still reaches DataToForm, so the partial log is shown
// with all filters cleared.
void TLogPageCommands::tbtnUploadLogClick()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TPanelOperation operation(host, -1);
    if (!operation.Acquired())
        return;
    const ModalResult answer =
        Ask(MsgDlgType::Information, QString(),
            Tr(language, "Be sure to update the console to the latest panel configuration") + QStringLiteral(", ") + u'\n'
                + Tr(language, "otherwise visualized data can be incomplete"),
            {MsgDlgBtn::OK}, MsgDlgBtn::OK, language);
    // Only an OK answer goes on; closing the box any other way cancels before the bar appears.
    if (answer != ModalResult::OK)
        return;
    TInstallationProgress& progress = host.Progress();
    progress.ResetPb(kReadSteps);
    progress.ShowPb();
    operation.HideProgressOnExit();
    progress.IncrementPb(1, Tr(language, "Verifying Connected Panel"));
    TQVMessageManager& manager = host.Manager();
    EmmErrorCode errorCode = mmeNONE;
    if (!manager.CheckPanelAndVersion(errorCode)) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    progress.IncrementPb(1, Tr(language, "Reading From Panel"), Tr(language, "Panel Log"));
    // The entries read before a failure stay in the log and are shown.
    page_.ClearLogGrid();
    if (!manager.ReadLogData(0, errorCode, true, progress.ProgressEvent()))
        host.ShowErrorMessageDialog(errorCode);
    progress.IncrementPb(1, QString(), Tr(language, "Updating Data"));
    page_.DataToForm();
}

// Takes no busy flag and asks for no confirmation. The grid is refilled from the panel's log right
// after the clear.
void TLogPageCommands::tbtnDeleteLogClick()
{
    page_.LinkedPanel()->ClearPanelLog();
    page_.FillLogGrid();
}

void TLogPageCommands::UnderBusyFlag(const std::function<void()>& command)
{
    TPanelOperation operation(*page_.Host(), -1);
    if (!operation.Acquired())
        return;
    operation.HideProgressOnExit();
    command();
}

void TLogPageCommands::tbtnImportLogFromFileClick()
{
    UnderBusyFlag([this] { ImportChosenFile(); });
}

// Cancelling the dialog gives an empty name and ends here. A QvException from CheckLogFile is
// shown with its own text. A rejected file shows the translated reason, with the detail on a
// second line. Only an accepted file reaches ImportLogFile, and only its success refreshes the
// page.
void TLogPageCommands::ImportChosenFile()
{
    const TlanguageMngr* language = page_.LinkedLang();
    FileDialogRequest request;
    request.caption = Tr(language, "Import Event Log");
    request.filters = LogFileFilters();
    request.selectedFilter = 2;
    request.defaultSuffix = QStringLiteral("xml");
    const QString fileName = DialogService().GetOpenFileName(request);
    if (fileName.isEmpty())
        return;
    SLogFileCheck check;
    try {
        check = CheckLogFile(fileName, *page_.LinkedPanel());
    } catch (const QvException& error) {
        Tell(MsgDlgType::Error, QString(), error.text());
        return;
    }
    if (!check.accepted) {
        Tell(MsgDlgType::Warning, Tr(language, "Warning"),
             Tr(language, check.reason) + (check.detail.isEmpty() ? QString() : u'\n' + check.detail), language);
        return;
    }
    if (ImportLogFile(fileName)) {
        page_.DataToForm();
        Tell(MsgDlgType::Information, Tr(language, "Information"), Tr(language, "File Loaded correctly") + u'\n' + fileName, language);
    } else {
        Tell(MsgDlgType::Warning, Tr(language, "Warning"), Tr(language, "Unable to load file") + u'\n' + fileName, language);
    }
}

// The bar has two steps: the first names the operation, the second the format taken from the
// extension. An exception from the read or the replace is caught, its class name and text are
// shown, and false is returned.
bool TLogPageCommands::ImportLogFile(const QString& fileName)
{
    TInstallationProgress& progress = page_.Host()->Progress();
    progress.ResetPb(2);
    progress.ShowPb();
    progress.IncrementPb(1, Tr(page_.LinkedLang(), "Importing Log"));
    progress.IncrementPb(1, QString(), LoadingText(LogFileFormatOf(fileName)));
    try {
        // The file is read whole before the log is replaced: a damaged file leaves the log as it was.
        TLogEntries entries = ReadLogFile(fileName, *page_.LinkedPanel());
        // The grid is emptied only once the read has succeeded, just before the panel's log is
        // replaced under the model.
        page_.ClearLogGrid();
        ReplacePanelLog(*page_.LinkedPanel(), std::move(entries));
        return true;
    } catch (...) {
        const SRaised raised = DescribeRaised(std::current_exception());
        Tell(MsgDlgType::Custom, QString(), raised.className + QStringLiteral(" Exception Occurred: with message: ") + raised.text);
        return false;
    }
}

QString TLogPageCommands::FileToWrite(const FileDialogRequest& request) const
{
    if (page_.LinkedPanel()->PanelLog().empty())
        return {};
    return DialogService().GetSaveFileName(request);
}

void TLogPageCommands::tbtnExportLogToFileClick()
{
    UnderBusyFlag([this] { ExportToChosenFile(); });
}

void TLogPageCommands::ExportToChosenFile()
{
    const TlanguageMngr* language = page_.LinkedLang();
    const QString fileName = FileToWrite({QString(), LogFileFilters(), 2, QString(), QStringLiteral("xml")});
    if (fileName.isEmpty())
        return;
    // An existing file needs an explicit Yes, and No is the default. Any other answer cancels with
    // an information message and writes nothing.
    if (QFileInfo::exists(fileName)) {
        const ModalResult answer = Ask(MsgDlgType::Warning, Tr(language, "Warning"),
                                       Tr(language, "File already exists") + u'\n' + Tr(language, "Overwrite File?"),
                                       {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, language);
        if (answer != ModalResult::Yes) {
            Tell(MsgDlgType::Information, Tr(language, "Information"), Tr(language, "Operation canceled"), language);
            return;
        }
    }
    if (ExportLogFile(fileName))
        Tell(MsgDlgType::Information, Tr(language, "Information"), Tr(language, "File Saved correctly") + u'\n' + fileName, language);
    else
        Tell(MsgDlgType::Warning, Tr(language, "Warning"), Tr(language, "Unable to save file") + u'\n' + fileName, language);
}

bool TLogPageCommands::ExportLogFile(const QString& fileName)
{
    TInstallationProgress& progress = page_.Host()->Progress();
    const TlanguageMngr* language = page_.LinkedLang();
    try {
        const ELogFileFormat format = LogFileFormatOf(fileName);
        // Thrown inside the try, so an unknown extension is reported by the same handler as a
        // failed write.
        if (format == ELogFileFormat::Unknown)
            throw QvException(QStringLiteral("Unknown file extension."));
        progress.ResetPb(4);
        progress.ShowPb();
        progress.IncrementPb(1, Tr(language, "Exporting Log"));
        // The XML formats build their tree first; a plain XML file takes two steps to save
        // and one more when done, every other format one step and two.
        const bool xml = format == ELogFileFormat::Xml || format == ELogFileFormat::Compressed;
        if (xml)
            progress.IncrementPb(0, QString(), Tr(language, "Creating Tree structure"));
        // Example: Xml takes 1 + 2 + 1 steps and Csv takes 1 + 1 + 2, so every known format fills
        // the bar's four steps.
        const int savingSteps = format == ELogFileFormat::Xml ? 2 : 1;
        progress.IncrementPb(savingSteps, QString(), SavingText(format));
        // CSV writes the grid's texts, so only the rows the filters let through, with the system
        // list separator. Other formats write from the linked panel. The :: reaches the free
        // ExportLogFile, which this same-named member hides.
        if (format == ELogFileFormat::Csv)
            WriteCsvFile(fileName, page_.Model().GridTexts(), TQONCore::ListSeparator());
        else
            ::ExportLogFile(fileName, *page_.LinkedPanel());
        progress.IncrementPb(3 - savingSteps, QString(), Tr(language, "Done"));
        return true;
    } catch (...) {
        progress.IncrementPb(1, QString(), QStringLiteral("Fail"));
        const SRaised raised = DescribeRaised(std::current_exception());
        Tell(MsgDlgType::Custom, QString(), raised.className + QStringLiteral("Log Save failed, with message : ") + raised.text);
        return false;
    }
}

void TLogPageCommands::tbtnPrintToFileClick()
{
    UnderBusyFlag([this] { PrintToChosenFile(); });
}

// Offers only the CSV filter, with csv as the default suffix. Unlike export, there is no question
// about an existing file. Only success is reported here; ExportLogFile reports its own failures.
void TLogPageCommands::PrintToChosenFile()
{
    const TlanguageMngr* language = page_.LinkedLang();
    const QString fileName = FileToWrite({Tr(language, "Print Panel Log to file"), {QStringLiteral("Comma Separated Value (*.csv)")}, 0,
                                          QString(), QStringLiteral("csv")});
    if (!fileName.isEmpty() && ExportLogFile(fileName))
        Tell(MsgDlgType::Information, Tr(language, "Information"), Tr(language, "Successfully exported to file") + u'\n' + fileName, language);
}
