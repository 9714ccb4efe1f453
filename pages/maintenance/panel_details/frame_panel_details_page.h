#pragma once
// The page of a panel node: the panel's details in tabs. It hosts the "Communication" tab,
// which stores its form on every tab change and rescans the ports when it is entered while
// real time is off and no other operation runs. The tab works through the page's host.
#include "app/page_framework/frame_page_simple.h"

class QTabWidget;
class TFrameCommunicationTab;

class TFramePanelDetailsPage : public TFramePageSimple
{
    Q_OBJECT

public:
    // Position of the page's icon in the shared 20 x 20 list.
    static constexpr int kPageImage = 0;

    explicit TFramePanelDetailsPage(QWidget* parent = nullptr);

    void LinkHost(IPageHost* host) override;
    void LinkLangMngr(const TlanguageMngr* LangToLink) override;
    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner) override;
    void CaricaLingua() override;
    void DataToForm() override;
    void FormToData() override;
    void ComputeVisibility() override;

    QTabWidget* pcTabPages;
    TFrameCommunicationTab* Communication;

private:
    void pcTabPagesChange(int index);
};
