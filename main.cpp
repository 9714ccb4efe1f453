// The console program: wires the layers together and runs the window loop.
#include "app/dialogs/qt_dialog_service.h"
#include "app/installation_view/installation_view_tab.h"
#include "app/installation_view/qon_installation_view_core.h"
#include "app/shell/console_session.h"
#include "pages/console_pages.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorVanta Console"));
    TQtDialogService dialogs;
    SetDialogService(&dialogs);
    // Every tab's installation view shares the application core's busy flag and real time.
    TQonInstallationViewCore viewCore;
    SetInstallationViewFactory(InstallationViewTabFactory(viewCore));
    InstallConsolePages();
    ConsoleStartup startup;
    startup.programPath = QCoreApplication::applicationFilePath();
    startup.arguments = QCoreApplication::arguments().mid(1);
    // The static-map service of the first-run country dialog; QV_STATIC_MAP_URL replaces it.
    startup.mapService = QUrl(qEnvironmentVariable("QV_STATIC_MAP_URL", QStringLiteral("https://maps.googleapis.com/maps/api/staticmap")));
    const int exitCode = QuorvantaConsole(startup);
    SetInstallationViewFactory(nullptr);
    SetDialogService(nullptr);
    return exitCode;
}
