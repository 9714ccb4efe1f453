#pragma once
// The page of a panel node: the panel as a device, in six tabs. "Panel" (identity, firmware
// versions, factory reset, data sheet, version change), "Communication" (how the console
// reaches the panel), "Panel Language", "Firmware Update", "Screen Saver" (second family) and
// "Account" (the customer with a map). Which tabs show follows the panel's family and the
// installation's working mode (panel_details_tabs.h).
//
// Every tab change stores the form first, then refills the page; entering "Communication"
// while real time is off rescans the ports instead (and so does nothing while another command
// runs). While the panel's polling thread runs the page shows the data, its panel
// commands are disabled and nothing is written back.
#include "app/page_framework/frame_page_simple.h"

#include <array>

class QTabWidget;
class TFrameAccountTab;
class TFrameCommunicationTab;
class TFrameFirmwareUpgradeTab;
class TFramePanelLanguagesTab;
class TFramePanelTab;
class TFrameScreenSaverTab;
class TPanelDetailsTab;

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
    void UnlinkModel() override;

    // The names of the tab sheets shown, in order.
    QStringList VisibleTabs() const;

    QTabWidget* pcTabPages;
    TFramePanelTab* PanelDetails;
    TFrameCommunicationTab* Communication;
    TFramePanelLanguagesTab* PanelLanguage;
    TFrameFirmwareUpgradeTab* FirmwareUpgrade;
    TFrameScreenSaverTab* ScreenSaver;
    TFrameAccountTab* Customer;

private:
    void pcTabPagesChange(int index);
    bool RealTimeRunning() const;
    // The tabs in page order.
    std::array<TPanelDetailsTab*, 6> Tabs() const;
};
