/*
 * Builds the utilities page as a tab widget with one empty tab per kTabs entry. The tabs are
 * filled lazily with tool pages made by UtilsTabPageFactories. ComputeVisibility decides which
 * tabs show and creates the page of each visible tool tab. Each new page is linked to the host,
 * the language manager, and either the panel with the viewed installation or the installation
 * alone. DataToForm and FormToData forward to the pages already made, in fixed orders. Bringing
 * the front sheet tab forward refreshes its page and shows any failure to the user. LinkHost
 * passes a new host on to the pages already made.
 */
#include "app/page_framework/frame_utils_page.h"

#include "app/installation_view/viewed_qv_installation.h"
#include "app/page_framework/shown_failure.h"
#include "app/pictures/gui_shared.h"
#include "common/settings/core_services.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "panel_model/panel/qv_panel.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {
struct UtilsTabDesign {
    const char* name;
    const char* caption;
    // Linked to the panel (with its installation) rather than to the installation alone.
    bool linksPanel;
};

// Indexed by tab index, so the entries must follow the order of EUtilsTab, which Index converts
// straight to an index.
constexpr UtilsTabDesign kTabs[kUtilsTabCount] = {
    {"_Battery", "Battery", true},        {"_QuotationForm", "Quotation", false},
    {"_ThumbDriveCreation", "USB I/O", true}, {"_ZonesLeaflet", "Front Sheet", true},
    {"_WireDB", "Wires DB", false},       {"_MessagesRecording", "Audio", false},
};

// The tool pages exist for the first five tabs; the audio tab never has one.
constexpr int kToolPageTabs = 5;

int Index(EUtilsTab tab)
{
    // The enum value serves as the tab's index in pcTabPages and as its slot in tabs_, pages_ and
    // kTabs.
    return static_cast<int>(tab);
}
} // namespace

TFrameUtilsPage::TFrameUtilsPage(QWidget* parent) : TFramePageSimple(parent), pcTabPages(new QTabWidget(pnlClient))
{
    pcTabPages->setObjectName(QStringLiteral("pcTabPages"));
    for (int index = 0; index < kUtilsTabCount; ++index) {
        auto* tab = new QWidget(pcTabPages);
        tab->setObjectName(QLatin1StringView(kTabs[index].name));
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(0, 0, 0, 0);
        pcTabPages->addTab(tab, QLatin1StringView(kTabs[index].caption));
        // The tab widgets are kept so that MakePage can later add a tool page to its tab's layout.
        tabs_[static_cast<std::size_t>(index)] = tab;
    }
    auto* layout = new QVBoxLayout(pnlClient);
    layout->addWidget(pcTabPages, 1);
    connect(pcTabPages, &QTabWidget::currentChanged, this, &TFrameUtilsPage::pcTabPagesChange);
}

TFrameUtilsPage::~TFrameUtilsPage() = default;

void TFrameUtilsPage::LinkHost(IPageHost* host)
{
    TFramePageSimple::LinkHost(host);
    // Slots whose pages are not made yet hold null; those pages get the host from MakePage when
    // they are created.
    for (TUtilsTabPage* page : pages_) {
        if (page != nullptr)
            page->LinkHost(host);
    }
}

void TFrameUtilsPage::LinkInstallation(TQVInstallation* InstTolink)
{
    TFramePageSimple::LinkInstallation(InstTolink);
    // Pages created afterwards by MakePage are linked to this adapter, so the installation must be
    // linked before ComputeVisibility.
    ownViewedInstallation = InstTolink != nullptr ? std::make_unique<TViewedQVInstallation>(*InstTolink) : nullptr;
    viewedInstallation = ownViewedInstallation.get();
}

void TFrameUtilsPage::CaricaLingua()
{
    SetTitle(Tr(linkedLang, "Utilities").toUpper());
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    for (int index = 0; index < kUtilsTabCount; ++index)
        pcTabPages->setTabText(index, Tr(linkedLang, kTabs[index].caption));
}

void TFrameUtilsPage::ComputeVisibility()
{
    // The audio tab is always hidden; a QV733 panel also hides the USB I/O and front sheet tabs.
    pcTabPages->setTabVisible(Index(EUtilsTab::MessagesRecording), false);
    if (linkedPanel != nullptr && linkedPanel->PanelType() == Epanel_Type::ptQV733) {
        pcTabPages->setTabVisible(Index(EUtilsTab::ThumbDrive), false);
        pcTabPages->setTabVisible(Index(EUtilsTab::FrontLeaflet), false);
    }
    // Only tool tabs still visible at this point get a page, and MakePage skips pages that already
    // exist, so repeated calls add nothing twice.
    for (int index = 0; index < kToolPageTabs; ++index) {
        if (pcTabPages->isTabVisible(index))
            MakePage(static_cast<EUtilsTab>(index));
    }
    // The quotation page is made in any case; its tab needs products to quote.
    pcTabPages->setTabVisible(Index(EUtilsTab::Quotation), !CoreServices().PriceList().isEmpty());
    // Every call brings the battery tab forward.
    pcTabPages->setCurrentIndex(Index(EUtilsTab::Battery));
}

void TFrameUtilsPage::MakePage(EUtilsTab tab)
{
    const auto slot = static_cast<std::size_t>(tab);
    const UtilsTabPageFactory& factory = UtilsTabPageFactories()[slot];
    // A page is made at most once, and a slot without a factory stays empty.
    if (pages_[slot] != nullptr || !factory)
        return;
    // The tab widget is handed to the factory, so it can become the new page's parent.
    TUtilsTabPage* page = factory(tabs_[slot]);
    pages_[slot] = page;
    page->LinkHost(host_);
    page->LinkLangMngr(linkedLang);
    if (kTabs[slot].linksPanel)
        page->LinkPanel(linkedPanel, viewedInstallation);
    else
        page->LinkInstallation(viewedInstallation);
    tabs_[slot]->layout()->addWidget(page);
    // The page computes its own visibility only after its links are set.
    page->ComputeVisibility();
}

void TFrameUtilsPage::DataToForm()
{
    // The order is fixed; tabs without a page are skipped, because Page returns null for them.
    CallPages({EUtilsTab::Battery, EUtilsTab::ThumbDrive, EUtilsTab::WireDb, EUtilsTab::Quotation},
              &TUtilsTabPage::DataToForm);
}

void TFrameUtilsPage::FormToData()
{
    // The list differs from DataToForm: the front sheet's input is written back, and the wires DB
    // page is not called.
    CallPages({EUtilsTab::Battery, EUtilsTab::Quotation, EUtilsTab::FrontLeaflet, EUtilsTab::ThumbDrive},
              &TUtilsTabPage::FormToData);
}

void TFrameUtilsPage::CallPages(std::initializer_list<EUtilsTab> order, void (TUtilsTabPage::*operation)())
{
    for (const EUtilsTab tab : order) {
        if (TUtilsTabPage* page = Page(tab))
            (page->*operation)();
    }
}

void TFrameUtilsPage::pcTabPagesChange(int index)
{
    // The front sheet builds its preview when first brought forward, not before.
    if (index == Index(EUtilsTab::FrontLeaflet)) {
        // The preview is built only when its tab is brought forward. A failure is shown in an
        // error box rather than raised into the tab widget's signal.
        if (TUtilsTabPage* page = Page(EUtilsTab::FrontLeaflet))
            RunShowingFailure(linkedLang, [page] { page->DataToForm(); });
    }
}
