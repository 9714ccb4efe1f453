#pragma once
// The installation view on a tab of the main window: makes the view for an installation,
// links it (installation, language, the selected panel) and answers the main window's calls.
#include "app/installation_view/installation_view.h"

#include <memory>

class TFrameInstallation;
class TInstallationViewCore;

class TInstallationViewTab : public IInstallationView
{
public:
    // The core is shared by every view (not owned).
    TInstallationViewTab(TInstallationViewCore& core, TQVInstallation& installation, const TlanguageMngr& language);
    ~TInstallationViewTab() override;

    QWidget* Widget() override;
    void CaricaLingua() override;
    void ComputeVisibility() override;
    void AggiornaPulsanti() override;
    void FormToData() override;
    void ChiudiPaginaCorrente() override;
    void ShowLogoPage() override;
    // User mode starts on the graphic maps; installer mode on the panel's details, at the
    // customer's tab.
    void ShowStartPage(bool userMode) override;
    void GoLive(int networkPosition) override;

    TFrameInstallation& View() const { return *view_; }

private:
    std::unique_ptr<TFrameInstallation> view_;
};

// The factory that makes these views over the core (not owned), for SetInstallationViewFactory.
InstallationViewFactory InstallationViewTabFactory(TInstallationViewCore& core);
