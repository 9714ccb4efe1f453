#pragma once
// The page of a panel node: the panel's details in tabs. It hosts the "Communication" tab,
// which stores its form on every tab change and rescans the ports when it is entered while
// real time is off and no other operation runs.
#include "app/page_framework/frame_page_simple.h"
#include "pages/maintenance/panel_details/communication_tab_host.h"

class QTabWidget;
class TFrameCommunicationTab;
class TFrameInstallation;

class TFramePanelDetailsPage : public TFramePageSimple, public ICommunicationTabHost
{
    Q_OBJECT

public:
    // Position of the page's icon in the shared 20 x 20 list.
    static constexpr int kPageImage = 0;

    explicit TFramePanelDetailsPage(QWidget* parent = nullptr);

    void LinkLangMngr(const TlanguageMngr* LangToLink) override;
    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner) override;
    void CaricaLingua() override;
    void DataToForm() override;
    void FormToData() override;
    void ComputeVisibility() override;

    // ICommunicationTabHost: the installation view's busy flag and progress area.
    bool Busy() const override;
    void SetBusy(bool busy) override;
    TInstallationProgress& Progress() override;

    QTabWidget* pcTabPages;
    TFrameCommunicationTab* Communication;

private:
    void pcTabPagesChange(int index);
    TFrameInstallation& View() const;
};
