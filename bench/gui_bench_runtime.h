#pragma once
// What a benchmark of the GUI layer sets before its QApplication: the program's folder layout
// (the build folder, parent of the benchmark's folder, holds the catalogue, languages and
// pictures) and the offscreen platform, unless the caller chose others; and showing a page as
// the installation view does.
#include <QByteArray>
#include <QtGlobal>
#include <filesystem>

class IPageHost;
class TQVInstallation;
class TQVPanel;
class TlanguageMngr;

inline void SetRuntimeFolder()
{
    if (qEnvironmentVariableIsEmpty("QV_RUNTIME_DIR")) {
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        qputenv("QV_RUNTIME_DIR", QByteArray::fromStdString(program.parent_path().parent_path().string()));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Links the page as the installation view does, fills it and shows it painted.
template <class Page>
void ShowLinkedPage(Page& page, IPageHost& host, TQVPanel* panel, TQVInstallation* installation, const TlanguageMngr* language)
{
    page.LinkHost(&host);
    page.LinkPanel(panel, installation);
    page.LinkLangMngr(language);
    page.ComputeVisibility();
    page.CaricaLingua();
    page.DataToForm();
    page.show();
    page.repaint();
}
