/*
 * Builds the panel node's page as a tab widget holding six tabs, and passes every link (host,
 * language, panel) and every refresh to each tab in the fixed order of Tabs(). That order must
 * match kCaptions and kPanelDetailsTabs index for index. Tab visibility comes from
 * kPanelDetailsTabs by panel type and user mode, and only visible tabs store their form. A tab
 * change stores first, then either refills every tab or, for Communication with real time off,
 * lets that tab rescan and refill itself.
 */
#include "pages/maintenance/panel_details/frame_panel_details_page.h"

#include "app/pictures/gui_shared.h"
#include "common/text/translated.h"
#include "pages/maintenance/firmware_upgrade/frame_firmware_upgrade_tab.h"
#include "pages/maintenance/panel_details/frame_account_tab.h"
#include "pages/maintenance/panel_details/frame_communication_tab.h"
#include "pages/maintenance/panel_details/frame_panel_tab.h"
#include "pages/maintenance/panel_details/panel_details_tabs.h"
#include "pages/maintenance/panel_languages/frame_panel_languages_tab.h"
#include "pages/maintenance/screen_saver/frame_screen_saver_tab.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_model/panel/qv_panel.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The tab captions, in page order.
constexpr const char* kCaptions[] = {"Panel", "Communication", "Panel Language", "Firmware Update", "Screen Saver", "Account"};
} // namespace

TFramePanelDetailsPage::TFramePanelDetailsPage(QWidget* parent)
    : TFramePageSimple(parent), pcTabPages(new QTabWidget(pnlClient)), PanelDetails(new TFramePanelTab(pcTabPages)),
      Communication(new TFrameCommunicationTab(pcTabPages)), PanelLanguage(new TFramePanelLanguagesTab(pcTabPages)),
      FirmwareUpgrade(new TFrameFirmwareUpgradeTab(pcTabPages)), ScreenSaver(new TFrameScreenSaverTab(pcTabPages)),
      Customer(new TFrameAccountTab(pcTabPages))
{
    pcTabPages->setObjectName(QStringLiteral("pcTabPages"));
    const auto tabs = Tabs();
    // Index i ties each tab to kPanelDetailsTabs[i] for its object name and to kCaptions[i] for
    // its caption, so Tabs(), kCaptions and kPanelDetailsTabs must stay in the same order.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->setObjectName(QLatin1StringView(kPanelDetailsTabs[i].name));
        // A tab that asks for a refresh refills the whole page, not only itself.
        tabs[i]->LinkPageRefresh([this] { DataToForm(); });
        pcTabPages->addTab(tabs[i], QLatin1StringView(kCaptions[i]));
    }
    auto* layout = new QVBoxLayout(pnlClient);
    layout->addWidget(pcTabPages, 1);
    connect(pcTabPages, &QTabWidget::currentChanged, this, &TFramePanelDetailsPage::pcTabPagesChange);
}

std::array<TPanelDetailsTab*, 6> TFramePanelDetailsPage::Tabs() const
{
    return {PanelDetails, Communication, PanelLanguage, FirmwareUpgrade, ScreenSaver, Customer};
}

void TFramePanelDetailsPage::LinkHost(IPageHost* host)
{
    TFramePageSimple::LinkHost(host);
    for (TPanelDetailsTab* tab : Tabs())
        tab->LinkHost(host);
}

void TFramePanelDetailsPage::LinkLangMngr(const TlanguageMngr* LangToLink)
{
    TFramePageSimple::LinkLangMngr(LangToLink);
    for (TPanelDetailsTab* tab : Tabs())
        tab->LinkLangMngr(LangToLink);
}

void TFramePanelDetailsPage::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    TFramePageSimple::LinkPanel(PnlTolink, owner);
    // Tabs receive the page's linkedInstallation after the base call has run, not the owner
    // argument itself.
    for (TPanelDetailsTab* tab : Tabs())
        tab->LinkPanel(PnlTolink, linkedInstallation);
}

void TFramePanelDetailsPage::UnlinkModel()
{
    TFramePageSimple::UnlinkModel();
    for (TPanelDetailsTab* tab : Tabs())
        tab->LinkPanel(nullptr, nullptr);
}

void TFramePanelDetailsPage::CaricaLingua()
{
    SetTitle(Tr(linkedLang, "Panel Details").toUpper());
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    const auto tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        pcTabPages->setTabText(static_cast<int>(i), Tr(linkedLang, kCaptions[i]));
        tabs[i]->CaricaLingua();
    }
}

void TFramePanelDetailsPage::ComputeVisibility()
{
    // With no panel the tab visibility is left as it was.
    if (linkedPanel == nullptr)
        return;
    // User mode is the negation of installer mode; each tab's row in kPanelDetailsTabs decides
    // from the panel type and this flag.
    const bool userMode = !linkedPanel->InstallerMode();
    const auto tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        pcTabPages->setTabVisible(static_cast<int>(i), kPanelDetailsTabs[i].shown(linkedPanel->PanelType(), userMode));
        tabs[i]->ComputeVisibility();
    }
}

QStringList TFramePanelDetailsPage::VisibleTabs() const
{
    QStringList shown;
    for (int i = 0; i < pcTabPages->count(); ++i) {
        if (pcTabPages->isTabVisible(i))
            shown << pcTabPages->widget(i)->objectName();
    }
    return shown;
}

bool TFramePanelDetailsPage::RealTimeRunning() const
{
    // Real time counts as running only while a panel is linked and its poller thread reports
    // tsRUNNING.
    return linkedPanel != nullptr && PanelLinkParts(*linkedPanel).PollerThread().ThreadStatus() == tsRUNNING;
}

void TFramePanelDetailsPage::DataToForm()
{
    if (linkedPanel == nullptr)
        return;
    const bool realTime = RealTimeRunning();
    // Each tab is enabled or disabled for real time before it is filled, so a tab's DataToForm can
    // adjust what EnableByRealTime set.
    for (TPanelDetailsTab* tab : Tabs()) {
        tab->EnableByRealTime(realTime);
        tab->DataToForm();
    }
}

void TFramePanelDetailsPage::FormToData()
{
    // A field being edited runs its leaving rule first. The focus is taken only from a field
    // of the page: the tree that is leaving the page keeps it.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        setFocus();
    // The focus is moved first, so an edited field's leaving rule runs even when storing is then
    // skipped for no panel or running real time.
    if (linkedPanel == nullptr || RealTimeRunning())
        return;
    const auto tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Hidden tabs are not stored, so fields the user cannot see never overwrite the model.
        if (pcTabPages->isTabVisible(static_cast<int>(i)))
            tabs[i]->FormToData();
    }
}

void TFramePanelDetailsPage::pcTabPagesChange(int index)
{
    // The store covers every visible tab, not just the one being left. Then entering Communication
    // with real time off calls TabEntered, which rescans the ports and refills that tab; every
    // other case refills the whole page.
    FormToData();
    if (pcTabPages->widget(index) != Communication || RealTimeRunning())
        DataToForm();
    else
        Communication->TabEntered();
}
