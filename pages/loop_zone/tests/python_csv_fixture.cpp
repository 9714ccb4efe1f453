/*
 * Reads a CSV file back through Python's csv module. It runs python3 with an inline script that
 * parses the file using the given delimiter and prints the rows as JSON, then turns that JSON into
 * a list of string lists.
 */
#include "pages/loop_zone/tests/python_csv_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace Qt::StringLiterals;

QList<QStringList> PythonCsvRows(const QString& fileName, const QString& separator)
{
    QProcess python;
    // The file is opened with newline='', as csv.reader expects, so quoted fields holding line
    // breaks stay whole. It is decoded as UTF-8, and the separator is passed as the script's
    // second argument.
    python.start(u"python3"_s, {u"-c"_s,
                                u"import csv, json, sys\n"
                                "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n"_s,
                                fileName, separator});
    // -1 waits with no time limit.
    python.waitForFinished(-1);
    QList<QStringList> rows;
    // If python fails or prints no JSON array, the array is empty and an empty list is returned.
    for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}
