#pragma once
// The utilities page of the installation view: a tab host for the tool pages (battery
// calculation, quotation, thumb-drive export and import, zone front sheet, wire database).
// It makes each tool page of a visible tab, links it to the panel or the installation and
// passes the page operations on to the pages. The audio tab is never shown; the first family
// has no thumb-drive or front-sheet tab; the quotation tab shows only with a price list.
//
// The page offers the operations of the view's pages (LinkLangMngr, LinkPanel,
// CaricaLingua, ComputeVisibility, DataToForm, FormToData).
#include "app/utils_tab_page.h"

#include <QWidget>
#include <array>

class QLabel;
class QTabWidget;

class TFrameUtilsPage : public QWidget
{
    Q_OBJECT

public:
    // Picture of the page in the shared 20 x 20 list.
    static constexpr int kPageImage = 34;

    explicit TFrameUtilsPage(QWidget* parent = nullptr);

    void LinkLangMngr(const TlanguageMngr* LangToLink) { linkedLang = LangToLink; }
    void LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner);

    void CaricaLingua();
    // Shows the tabs for the linked panel and makes the tool pages of the visible tabs (once);
    // the first tab becomes the active one.
    void ComputeVisibility();
    // The battery, thumb-drive, wire-database and quotation pages, in this order. The front
    // sheet refreshes only when its tab is brought forward.
    void DataToForm();
    // The battery, quotation, front-sheet and thumb-drive pages, in this order.
    void FormToData();

    // The tool page of a tab; nullptr when it was not made.
    TUtilsTabPage* Page(EUtilsTab tab) const { return pages_[static_cast<std::size_t>(tab)]; }
    QWidget* Tab(EUtilsTab tab) const { return tabs_[static_cast<std::size_t>(tab)]; }

    QLabel* lblTitle;
    QTabWidget* pcTabPages;

private:
    void CallPages(std::initializer_list<EUtilsTab> order, void (TUtilsTabPage::*operation)());
    void MakePage(EUtilsTab tab);
    void pcTabPagesChange(int index);

    const TlanguageMngr* linkedLang = nullptr;
    TQVPanel* linkedPanel = nullptr;
    IViewedInstallation* linkedInstallation = nullptr;
    std::array<QWidget*, kUtilsTabCount> tabs_{};
    std::array<TUtilsTabPage*, kUtilsTabCount> pages_{};
};
