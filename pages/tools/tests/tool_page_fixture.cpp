/*
 * Provides helpers the tool pages' tests use to read back what a page produced. Files handed to
 * the desktop are caught instead of opened, Python and pdftotext parse the CSV and PDF output, and
 * a page's note label is read. The shipped report template is copied to where the services look
 * for it.
 */
#include "pages/tools/tests/tool_page_fixture.h"

#include "common/settings/qv_exception.h"
#include "pages/tools/report/report_file.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QWidget>

OpenedUrls::OpenedUrls()
{
    // Registering a handler for the file scheme sends QDesktopServices::openUrl of local files to
    // Open instead of a viewer.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
}

OpenedUrls::~OpenedUrls()
{
    // Removing the handler lets later code open files normally again.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QString RunPythonFile(const QString& sourcePath, const QStringList& arguments)
{
    // The script path is made absolute from QV_SOURCE_DIR, the source folder given at build time.
    return QString::fromUtf8(RunTool(QStringLiteral("python3"), QStringList{QStringLiteral(QV_SOURCE_DIR "/") + sourcePath} + arguments));
}

QList<QStringList> ReadCsvWithPython(const QString& filePath, const QString& delimiter)
{
    // Python prints the rows as JSON, so fields holding delimiters, quotes or line breaks come
    // back exact.
    const QString program = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n");
    // Output that is not a JSON array yields no rows.
    const QJsonArray records = QJsonDocument::fromJson(RunPython(program, {filePath, delimiter})).array();
    QList<QStringList> rows;
    for (const QJsonValue& record : records) {
        QStringList fields;
        for (const QJsonValue& field : record.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

QString PdfText(const QString& filePath)
{
    return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {filePath, QStringLiteral("-")})).simplified();
}

QString InstallShippedReportTemplate()
{
    const QString path = ReportTemplatePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // An earlier copy is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(QV_SOURCE_DIR "/resources/reports/QV736.fr3"), path))
        throw QvException(QStringLiteral("Cannot copy the report template to ") + path);
    return path;
}

QString ShownNote(const QWidget& page)
{
    const auto* note = page.findChild<QLabel*>(QStringLiteral("lblNote"));
    // An absent or hidden label counts as no note.
    return note != nullptr && note->isVisible() ? note->text() : QString();
}
