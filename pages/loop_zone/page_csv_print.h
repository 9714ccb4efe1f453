#pragma once
// The CSV print of the loop and zones pages: the save dialog, then the rows written with the
// progress area's steps and the closing notice or the failure message.
#include "common/text/csv_writer.h"

#include <QString>
#include <functional>

class TFramePageSimple;

// Refused while the host is busy. Holds the busy flag, asks for a ".csv" file under the
// dialog's title and, on a chosen file, calls `exportTo` with it and the console's list
// separator.
void PrintPageCsv(TFramePageSimple& page, const char* dialogTitle,
                  const std::function<void(const QString& fileName, const QString& separator)>& exportTo);

// Writes the rows to the file (only a ".csv" name is accepted), showing `stepText`, then
// "Done" and the notice, or "Fail" and the plain message naming what was raised. Returns
// whether the file was written.
bool ExportPageCsv(const TFramePageSimple& page, const QString& fileName, const QString& separator, const char* stepText,
                   const CsvRows& rows);
