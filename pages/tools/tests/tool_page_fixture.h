#pragma once
// Helpers of the tool pages' tests: the installation view's side of a page without a panel
// link, and the outside tools that read back what the pages write (Python's csv, pdftotext).
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/test_operation_host.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QString>
#include <QStringList>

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

class ToolPageHost : public TestOperationHost<IPageHost>
{
public:
    ToolPageHost() : TestOperationHost<IPageHost>(progress, poller) {}

    // The tool pages never talk to a panel: raises a QvException.
    TQVMessageManager& Manager() override;
    void ShowErrorMessageDialog(EmmErrorCode) override {}
    void AggiornaTestoLoopSuAlbero() override {}
    void AggiornaTestoNomePannello() override {}
    void ShowInstallationName(const QString&) override {}
    const TlanguageMngr* Language() const override { return nullptr; }

    TInstallationProgress progress;
    ScriptedPoller poller;
};

// What a Python file of the source tree (a path below the source folder) prints (RunTool).
QString RunPythonFile(const QString& sourcePath, const QStringList& arguments);
// The records of a CSV file as Python's csv module reads them with that delimiter.
QList<QStringList> ReadCsvWithPython(const QString& filePath, const QString& delimiter);
// The text of a PDF as pdftotext reads it, every run of blanks and line breaks one blank (so a
// text wrapped in its table cell reads whole); raises when the tool fails.
QString PdfText(const QString& filePath);

// Copies the template shipped in the source tree into the shared data folder of the installed
// core services; returns its path there.
QString InstallShippedReportTemplate();
