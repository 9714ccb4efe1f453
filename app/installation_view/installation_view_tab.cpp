/*
 * Wraps a TFrameInstallation, owned through unique_ptr, behind IInstallationView, and forwards
 * almost every call to the frame unchanged. The factory captures the core by reference, so the
 * core must outlive every view it makes.
 */
#include "app/installation_view/installation_view_tab.h"

#include "app/installation_view/frame_installation.h"
#include "panel_model/installation/qv_installation.h"

namespace {
// Tree positions and the panel details' tab a new or opened installation starts on.
constexpr int kUserModeStartNode = 3;
constexpr int kInstallerModeStartNode = 0;
constexpr quint8 kCustomerTab = 5;
} // namespace

TInstallationViewTab::TInstallationViewTab(TInstallationViewCore& core, TQVInstallation& installation,
                                           const TlanguageMngr& language)
    : view_(std::make_unique<TFrameInstallation>(core))
{
    // The frame is linked to the installation and the language first, then registered as the
    // installation's GUI object, and only then does tabPanelChange run on it.
    view_->LinkInstall(&installation);
    view_->LinkLangMngr(&language);
    installation.SetGuiObject(view_.get());
    view_->tabPanelChange();
}

TInstallationViewTab::~TInstallationViewTab() = default;

QWidget* TInstallationViewTab::Widget()
{
    return view_.get();
}

void TInstallationViewTab::CaricaLingua()
{
    view_->CaricaLingua();
}

void TInstallationViewTab::ComputeVisibility()
{
    view_->ComputeVisibility();
}

void TInstallationViewTab::AggiornaPulsanti()
{
    view_->AggiornaPulsanti();
}

void TInstallationViewTab::FormToData()
{
    view_->FormToData();
}

void TInstallationViewTab::ChiudiPaginaCorrente()
{
    view_->ChiudiPaginaCorrente();
}

void TInstallationViewTab::ShowLogoPage()
{
    view_->ShowLogoPage();
}

void TInstallationViewTab::ShowStartPage(bool userMode)
{
    if (userMode) {
        view_->SelectNode(kUserModeStartNode);
        return;
    }
    view_->SelectNode(kInstallerModeStartNode);
    // The tab is chosen after the node, so it applies to the panel details page that node 0
    // selects.
    view_->SelectTabOnChildPage(kCustomerTab);
}

void TInstallationViewTab::GoLive(int /*networkPosition*/)
{
    // The view offers the master's tab only: real time runs on its panel.
    view_->GoLive();
}

InstallationViewFactory InstallationViewTabFactory(TInstallationViewCore& core)
{
    // The lambda keeps a reference to core, so every view made through it shares that one core.
    return [&core](TQVInstallation& installation, const TlanguageMngr& language) -> std::unique_ptr<IInstallationView> {
        return std::make_unique<TInstallationViewTab>(core, installation, language);
    };
}
