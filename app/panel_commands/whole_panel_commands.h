#pragma once
// The installation view's Global Read and Global Send commands around the whole-panel runs:
// the busy flag, the logo page and the progress area for the whole run, the pause of real
// time during a read (and its resumption), the refusal of a send while real time runs, and
// the clean-up that follows every run however it ended (one panel operation holds them).
#include "app/page_framework/panel_operation_host.h"

#include <QString>
#include <functional>

class IWholePanelLink;
class TlanguageMngr;
class TQVPanel;

// What the commands ask of the installation view and the application core.
class IWholePanelHost : public IPanelOperationHost
{
public:
    virtual void ShowLogoPage() = 0;
    virtual void AggiornaPulsanti() = 0;
    virtual void AggiornaTestoLoopSuAlbero() = 0;
    // Closes the panel's communication channel.
    virtual void CloseChannel() = 0;
};

class TWholePanelCommands
{
public:
    // Links kept, not owned.
    TWholePanelCommands(TQVPanel& panel, IWholePanelLink& link, IWholePanelHost& host, const TlanguageMngr* language);

    // How the commands wait (2000 ms after pausing real time, 1000 ms after "Done"); tests
    // wait for nothing.
    void SetWait(std::function<void(int milliseconds)> wait) { wait_ = std::move(wait); }

    // Global Read. A thread that does not pause raises "Unable to Pause real Time" after the
    // view is restored.
    void actReadAllExecute();
    // Global Send.
    void tbtnDownloadAllClick();

private:
    // The logo page, then the run inside one panel operation, with the buttons refreshed once
    // the flag is taken and once it is given back.
    template <class Run>
    void RunOperation(Run&& run);
    QString Tr(const char* english) const;

    TQVPanel& panel_;
    IWholePanelLink& link_;
    IWholePanelHost& host_;
    const TlanguageMngr* language_;
    std::function<void(int)> wait_;
};
