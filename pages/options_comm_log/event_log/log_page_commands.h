#pragma once
// The event-log page's commands: read the whole log from the panel, clear it, and the log
// files (import, export, print of the shown rows to CSV). Each holds the busy flag and the
// progress area for its run and gives both back on every way out.
#include <QString>
#include <functional>

struct FileDialogRequest;
class TFrameLogPage;

class TLogPageCommands
{
public:
    explicit TLogPageCommands(TFrameLogPage& page) : page_(page) {}

    void tbtnUploadLogClick();
    void tbtnDeleteLogClick();
    void tbtnImportLogFromFileClick();
    void tbtnExportLogToFileClick();
    void tbtnPrintToFileClick();

private:
    // Runs the command holding the busy flag (nothing while another command holds it); the
    // progress area is hidden on the way out.
    void UnderBusyFlag(const std::function<void()>& command);
    void ImportChosenFile();
    void ExportToChosenFile();
    void PrintToChosenFile();
    // The import after its check; false when it failed (reported).
    bool ImportLogFile(const QString& fileName);
    // The file the user chooses to write; empty when cancelled or when the log is empty.
    QString FileToWrite(const FileDialogRequest& request) const;
    // The export in the format of the extension; false when it failed (reported).
    bool ExportLogFile(const QString& fileName);

    TFrameLogPage& page_;
};
