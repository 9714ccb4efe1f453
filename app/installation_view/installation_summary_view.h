#pragma once
// The plain view a tab shows when no installation view is installed: the customer and the
// panels of the installation with their network positions and main firmware.
#include "app/installation_view/installation_view.h"

class QLabel;

class TInstallationSummaryView : public IInstallationView
{
public:
    explicit TInstallationSummaryView(TQVInstallation& installation);
    ~TInstallationSummaryView() override;

    QWidget* Widget() override { return widget_.get(); }
    void CaricaLingua() override;
    void ComputeVisibility() override {}
    void AggiornaPulsanti() override {}
    void FormToData() override {}
    void ChiudiPaginaCorrente() override {}
    void ShowLogoPage() override {}
    void ShowStartPage(bool) override {}
    void GoLive(int) override {}

private:
    TQVInstallation& installation_;
    std::unique_ptr<QWidget> widget_;
    QLabel* summary_;
};
