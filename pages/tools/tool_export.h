#pragma once
// The exports of the tool pages: the notices that end them and the CSV export of a grid.
#include "common/text/csv_writer.h"

#include <QString>
#include <functional>

class IPanelOperationHost;
class TlanguageMngr;

// "Information": "Successfully exported to file", a line break and the file name.
void ShowExportedNotice(const TlanguageMngr* language, const QString& fileName);
// "Warning": "File Save failed", a line break and the file name.
void ShowSaveFailedWarning(const TlanguageMngr* language, const QString& fileName);

struct SCsvExport {
    const char* dialogTitle;    // of the save dialog
    const char* stepText;       // the progress area's first step
    const char* failureText;    // the plain message's fixed text, ending in "failed, with message : "
};

// Refused while the host is busy. Holds the busy flag; asks for the file (the filter "Comma
// Separated Value (*.csv)", extension "csv"); on a chosen file shows the progress area with
// two steps, writes the rows with the console's list separator and ends with "Done" and the
// notice, or with "Fail" and a plain message naming what was raised. Returns whether a file
// was written.
bool ExportCsv(IPanelOperationHost& host, const TlanguageMngr* language, const SCsvExport& texts,
               const std::function<CsvRows()>& rows);
