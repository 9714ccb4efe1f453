#pragma once
// CSV files of the pages read back by an outside reader: Python's csv module.
#include <QList>
#include <QStringList>

// The rows of the CSV file as Python's csv module reads them with the separator.
QList<QStringList> PythonCsvRows(const QString& fileName, const QString& separator);
