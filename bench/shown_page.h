#pragma once
// A page of the installation view opened as the view opens it (host, panel, language,
// visibility, captions, form), then shown and painted at the given size: the starting point
// of the page benchmarks.
#include "app/page_framework/frame_page_simple.h"

#include <QSize>

class IPageHost;
class TlanguageMngr;
class TQVInstallation;
class TQVPanel;

inline void OpenShownPage(TFramePageSimple& page, QSize size, IPageHost& host, TQVPanel& panel, TQVInstallation* installation,
                          const TlanguageMngr& language)
{
    page.resize(size);
    page.LinkHost(&host);
    page.LinkPanel(&panel, installation);
    page.LinkLangMngr(&language);
    page.ComputeVisibility();
    page.CaricaLingua();
    page.DataToForm();
    page.show();
    page.repaint();
}
