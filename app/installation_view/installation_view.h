#pragma once
// What the main window asks of the view on an installation's tab. The installation view
// implements it; the main window makes one per tab through the installed factory.
#include <QWidget>
#include <functional>
#include <memory>

class TQVInstallation;
class TlanguageMngr;

class IInstallationView
{
public:
    virtual ~IInstallationView() = default;

    // The widget placed on the tab; owned by the view object.
    virtual QWidget* Widget() = 0;
    virtual void CaricaLingua() = 0;
    // Enabling and visibility of the view's commands (the core's busy flag, real time).
    virtual void ComputeVisibility() = 0;
    virtual void AggiornaPulsanti() = 0;
    // Stores the edits of the page on show into the model.
    virtual void FormToData() = 0;
    // Stores the page's edits and closes it (before the installation is written).
    virtual void ChiudiPaginaCorrente() = 0;
    // Shows the neutral logo page (before a language or style change).
    virtual void ShowLogoPage() = 0;
    // Opens the first page a freshly shown installation starts on.
    virtual void ShowStartPage(bool userMode) = 0;
    // Switches real time on with the panel at the network position, expands the panel tree and
    // opens the graphic maps (the command line's "-pnl").
    virtual void GoLive(int networkPosition) = 0;
};

using InstallationViewFactory =
    std::function<std::unique_ptr<IInstallationView>(TQVInstallation& installation, const TlanguageMngr& language)>;

// The factory of the running program; start-up installs the installation view's. Without one
// a tab shows a plain summary of the installation.
void SetInstallationViewFactory(InstallationViewFactory factory);
std::unique_ptr<IInstallationView> CreateInstallationView(TQVInstallation& installation, const TlanguageMngr& language);
