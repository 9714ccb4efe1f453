#pragma once
// The utilities page of the installation view: a tab host for the tool pages (battery
// calculation, quotation, thumb-drive export and import, zone front sheet, wire database).
// It makes each tool page of a visible tab, links it to the panel or the installation and
// passes the page operations on to the pages. The audio tab is never shown; the first family
// has no thumb-drive or front-sheet tab; the quotation tab shows only with a price list.
//
#include "app/page_framework/frame_page_simple.h"
#include "app/page_framework/utils_tab_page.h"

#include <array>
#include <memory>

class QTabWidget;
class TViewedQVInstallation;

class TFrameUtilsPage : public TFramePageSimple
{
    Q_OBJECT

public:
    // Picture of the page in the shared 20 x 20 list.
    static constexpr int kPageImage = 34;

    explicit TFrameUtilsPage(QWidget* parent = nullptr);
    ~TFrameUtilsPage() override;

    // Hands the host on to the tool pages, those made now and those made later.
    void LinkHost(IPageHost* host) override;
    // The tool pages are linked with the installation as the view sees it.
    void LinkInstallation(TQVInstallation* InstTolink) override;
    // The installation as the view sees it (tests link their own).
    void LinkViewedInstallation(IViewedInstallation* InstTolink) { viewedInstallation = InstTolink; }

    void CaricaLingua() override;
    // Shows the tabs for the linked panel and makes the tool pages of the visible tabs (once);
    // the first tab becomes the active one.
    void ComputeVisibility() override;
    // The battery, thumb-drive, wire-database and quotation pages, in this order. The front
    // sheet refreshes only when its tab is brought forward.
    void DataToForm() override;
    // The battery, quotation, front-sheet and thumb-drive pages, in this order.
    void FormToData() override;

    // The tool page of a tab; nullptr when it was not made.
    TUtilsTabPage* Page(EUtilsTab tab) const { return pages_[static_cast<std::size_t>(tab)]; }
    QWidget* Tab(EUtilsTab tab) const { return tabs_[static_cast<std::size_t>(tab)]; }

    QTabWidget* pcTabPages;

private:
    void CallPages(std::initializer_list<EUtilsTab> order, void (TUtilsTabPage::*operation)());
    void MakePage(EUtilsTab tab);
    void pcTabPagesChange(int index);

    std::unique_ptr<TViewedQVInstallation> ownViewedInstallation;
    IViewedInstallation* viewedInstallation = nullptr;
    std::array<QWidget*, kUtilsTabCount> tabs_{};
    std::array<TUtilsTabPage*, kUtilsTabCount> pages_{};
};
