#pragma once
// Helpers of the tool pages' tests: their page host (BarePageHost, no panel link) and the
// outside tools that read back what the pages write (Python's csv, pdftotext).
#include "test_support/app/bare_page_host.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

// Catches the files the page hands to the desktop's viewer, for its lifetime.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls << url; }
};

// What a Python file of the source tree (a path below the source folder) prints (RunTool).
QString RunPythonFile(const QString& sourcePath, const QStringList& arguments);
// The records of a CSV file as Python's csv module reads them with that delimiter.
QList<QStringList> ReadCsvWithPython(const QString& filePath, const QString& delimiter);
// The text of a PDF as pdftotext reads it, every run of blanks and line breaks one blank (so a
// text wrapped in its table cell reads whole); raises when the tool fails.
QString PdfText(const QString& filePath);

// The note a tool page shows in place of its controls; empty when none is shown.
QString ShownNote(const QWidget& page);

// Copies the template shipped in the source tree into the shared data folder of the installed
// core services; returns its path there.
QString InstallShippedReportTemplate();
