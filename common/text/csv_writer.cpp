/*
 * Turns rows of cells into CSV text and stores it. Field quotes a cell only when it must, CsvText
 * joins the cells with the separator and ends each record with CR LF, and WriteCsvFile hands the
 * UTF-8 result to QSaveFile.
 */
#include "common/text/csv_writer.h"

#include "common/settings/qv_exception.h"

#include <QSaveFile>

namespace {
QString Field(const QString& text, const QString& separator)
{
    const bool quoted = text.contains(separator) || text.contains(u'"') || text.contains(u'\n') ||
                        text.contains(u'\r');
    if (!quoted)
        return text;
    QString doubled = text;
    // Quotes are doubled before the cell is enclosed, so the cell say "hi" becomes "say ""hi""".
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}
} // namespace

QByteArray CsvText(const CsvRows& rows, const QString& separator)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& cell : row)
            fields << Field(cell, separator);
        text += fields.join(separator) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

void WriteCsvFile(const QString& filePath, const CsvRows& rows, const QString& separator)
{
    QSaveFile file(filePath);
    // The three steps run in order and stop at the first failure, so errorString describes the
    // step that failed. Until commit succeeds, the target file is not replaced.
    if (!file.open(QIODevice::WriteOnly) || file.write(CsvText(rows, separator)) < 0 || !file.commit())
        throw QvException(QStringLiteral("Cannot write ") + filePath + QStringLiteral(": ") + file.errorString());
}
