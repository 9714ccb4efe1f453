#pragma once
// The console's one CSV writer (loop and zone lists, battery calculation, wire database,
// quotation). RFC 4180: a field holding the separator, a double quote, or a line break is
// enclosed in double quotes with its quotes doubled; records end
// with CR LF; the text is UTF-8. The separator is the caller's (the core's list separator).
#include <QList>
#include <QString>
#include <QStringList>

// One record per row, fields in order.
using CsvRows = QList<QStringList>;

// The rows as CSV text.
QByteArray CsvText(const CsvRows& rows, const QString& separator);

// Writes the rows through a temporary file renamed into place, so a failed write leaves the
// old file whole. Raises a QvException naming the file and the reason when it cannot be written.
void WriteCsvFile(const QString& filePath, const CsvRows& rows, const QString& separator);
