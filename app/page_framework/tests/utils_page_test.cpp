// The utilities page: its tabs by panel family and price list, the tool pages it makes and
// links, and the order in which it passes the page operations on.
#include "app/page_framework/frame_utils_page.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {
// Names in EUtilsTab order; they tag the log entries and the failure messages.
const char* const kTabNames[kUtilsTabCount] = {"Battery", "Quotation", "ThumbDrive", "FrontLeaflet", "WireDb", "Audio"};

class RecordingPage : public TUtilsTabPage
{
public:
    RecordingPage(QWidget* parent, QString name, QStringList& log) : TUtilsTabPage(parent), name_(std::move(name)), log_(log) {}

    void LinkLangMngr(const TlanguageMngr* language) override { Record(language ? "LinkLangMngr" : "LinkLangMngr none"); }
    void LinkPanel(TQVPanel* panel, IViewedInstallation* owner) override
    {
        Record(panel && owner ? "LinkPanel" : "LinkPanel none");
    }
    void LinkInstallation(IViewedInstallation* installation) override
    {
        Record(installation ? "LinkInstallation" : "LinkInstallation none");
    }
    void ComputeVisibility() override { Record("ComputeVisibility"); }
    void DataToForm() override { Record("DataToForm"); }
    void FormToData() override { Record("FormToData"); }

private:
    // Entries read like "Battery LinkPanel".
    void Record(const char* call) { log_ << name_ + u' ' + QLatin1StringView(call); }

    QString name_;
    // This refers to the fixture's log, which is declared before the page and so outlives every
    // tool page.
    QStringList& log_;
};

// Core services whose price list holds one product.
class PricedServices : public PanelTestServices
{
public:
    QList<const TProductsListElement*> PriceList() const override
    {
        // The page only counts the products; it never looks into one.
        return {reinterpret_cast<const TProductsListElement*>(&product_)};
    }

private:
    // Only its address is used, as the one product.
    int product_ = 0;
};

class UtilsPage : public ::testing::Test
{
protected:
    // Installs a factory for every tab, including the Audio tab for MessagesRecording, before the
    // page is made.
    UtilsPage()
    {
        for (int tab = 0; tab < kUtilsTabCount; ++tab) {
            UtilsTabPageFactories()[static_cast<std::size_t>(tab)] = [this, tab](QWidget* parent) {
                return new RecordingPage(parent, QString::fromLatin1(kTabNames[tab]), log);
            };
        }
    }
    // The factories are global, so they are cleared to keep one test's pages out of the next.
    ~UtilsPage() override { UtilsTabPageFactories() = {}; }

    // Passes a null owner; the log still shows "LinkPanel", not "none", so each tool page is given
    // an owner other than this null.
    void Open(TQVPanel& panel)
    {
        page.LinkLangMngr(&CoreServicesLanguage());
        page.LinkPanel(&panel, nullptr);
        page.LinkViewedInstallation(&installation);
        page.ComputeVisibility();
        page.CaricaLingua();
        page.show();
    }

    static const TlanguageMngr& CoreServicesLanguage() { return CoreServices().langMngr(); }

    // Only tabs shown count; hidden tabs stay in the tab widget.
    QStringList VisibleTabs() const
    {
        QStringList visible;
        for (int index = 0; index < page.pcTabPages->count(); ++index) {
            if (page.pcTabPages->isTabVisible(index))
                visible << page.pcTabPages->tabText(index);
        }
        return visible;
    }

    // The swap hands over the entries and empties the log for the next check.
    QStringList TakeLog()
    {
        QStringList taken;
        taken.swap(log);
        return taken;
    }

    // Installed first and freed last: the panels need them to the end.
    std::unique_ptr<PanelTestServices> services = std::make_unique<PanelTestServices>();
    QStringList log;
    PanelList installation;
    TFrameUtilsPage page;
};
} // namespace

TEST_F(UtilsPage, SecondFamilyWithoutPriceListHidesTheQuotationTabYetMakesItsPage)
{
    Open(installation.Add(NewSecondFamilyPanel()));

    // A second-family panel without a price list hides the Quotation and Audio tabs.
    EXPECT_EQ(VisibleTabs().join(u'|'), u"Battery|USB I/O|Front Sheet|Wires DB");
    EXPECT_EQ(page.lblTitle->text(), u"UTILITIES");
    EXPECT_EQ(page.pcTabPages->currentIndex(), 0);
    // Panel tools get LinkPanel, while Quotation and WireDb get LinkInstallation; Quotation's page
    // is made even though its tab is hidden, and no Audio page is made.
    EXPECT_EQ(TakeLog().join(u'\n'), u"Battery LinkLangMngr\nBattery LinkPanel\nBattery ComputeVisibility\n"
                                     u"Quotation LinkLangMngr\nQuotation LinkInstallation\nQuotation ComputeVisibility\n"
                                     u"ThumbDrive LinkLangMngr\nThumbDrive LinkPanel\nThumbDrive ComputeVisibility\n"
                                     u"FrontLeaflet LinkLangMngr\nFrontLeaflet LinkPanel\nFrontLeaflet ComputeVisibility\n"
                                     u"WireDb LinkLangMngr\nWireDb LinkInstallation\nWireDb ComputeVisibility");
    EXPECT_EQ(page.Page(EUtilsTab::MessagesRecording), nullptr);
    EXPECT_EQ(page.Page(EUtilsTab::WireDb)->parentWidget(), page.Tab(EUtilsTab::WireDb));

    page.DataToForm();
    // DataToForm skips FrontLeaflet and runs Quotation last; FormToData skips WireDb. Neither
    // follows tab order.
    EXPECT_EQ(TakeLog().join(u','), u"Battery DataToForm,ThumbDrive DataToForm,WireDb DataToForm,Quotation DataToForm");
    page.FormToData();
    EXPECT_EQ(TakeLog().join(u','), u"Battery FormToData,Quotation FormToData,FrontLeaflet FormToData,ThumbDrive FormToData");

    page.pcTabPages->setCurrentIndex(static_cast<int>(EUtilsTab::ThumbDrive));
    // ThumbDrive becoming current logs nothing; FrontLeaflet refreshes its form only when its tab
    // becomes current.
    EXPECT_TRUE(TakeLog().isEmpty());
    page.pcTabPages->setCurrentIndex(static_cast<int>(EUtilsTab::FrontLeaflet));
    EXPECT_EQ(TakeLog().join(u','), u"FrontLeaflet DataToForm");
}

TEST_F(UtilsPage, FirstFamilyWithPriceListShowsBatteryQuotationAndWires)
{
    // The old services are freed before the priced ones are made, so the two never exist together.
    services.reset();
    services = std::make_unique<PricedServices>();
    Open(installation.Add(NewFirstFamilyPanel()));

    EXPECT_EQ(VisibleTabs().join(u'|'), u"Battery|Quotation|Wires DB");
    // A first-family panel gets no ThumbDrive or FrontLeaflet page at all.
    EXPECT_EQ(page.Page(EUtilsTab::ThumbDrive), nullptr);
    EXPECT_EQ(page.Page(EUtilsTab::FrontLeaflet), nullptr);
    ASSERT_NE(page.Page(EUtilsTab::Quotation), nullptr);
    TakeLog();
    page.DataToForm();
    // Same order as the second family, less the pages that were never made.
    EXPECT_EQ(TakeLog().join(u','), u"Battery DataToForm,WireDb DataToForm,Quotation DataToForm");
}

// The tool pages get the view's host as every page does, and lose it when the page closes.
TEST_F(UtilsPage, ToolPagesGetTheHostUntilThePageCloses)
{
    // The host is linked before Open, so each tool page gets it when it is made.
    BarePageHost host;
    page.LinkHost(&host);
    Open(installation.Add(NewSecondFamilyPanel()));
    const EUtilsTab toolTabs[] = {EUtilsTab::Battery, EUtilsTab::Quotation, EUtilsTab::ThumbDrive, EUtilsTab::FrontLeaflet,
                                  EUtilsTab::WireDb};
    for (const EUtilsTab tab : toolTabs) {
        ASSERT_NE(page.Page(tab), nullptr) << kTabNames[static_cast<int>(tab)];
        EXPECT_EQ(page.Page(tab)->Host(), &host) << kTabNames[static_cast<int>(tab)];
    }
    // Closing the page clears its own host and the host of every tool page.
    page.UnlinkModel();
    EXPECT_EQ(page.Host(), nullptr);
    for (const EUtilsTab tab : toolTabs)
        EXPECT_EQ(page.Page(tab)->Host(), nullptr) << kTabNames[static_cast<int>(tab)];
}

TEST_F(UtilsPage, PagesAreMadeOnceAndTabsWithoutAFactoryStayEmpty)
{
    // Without a factory the WireDb tab still shows, but no page is made for it.
    UtilsTabPageFactories()[static_cast<std::size_t>(EUtilsTab::WireDb)] = nullptr;
    Open(installation.Add(NewSecondFamilyPanel()));
    TUtilsTabPage* battery = page.Page(EUtilsTab::Battery);
    // A second pass neither remakes a tool page nor calls its ComputeVisibility again; that call
    // runs once, when the page is made.
    page.ComputeVisibility();

    EXPECT_EQ(page.Page(EUtilsTab::Battery), battery);
    EXPECT_EQ(page.Page(EUtilsTab::WireDb), nullptr);
    EXPECT_EQ(TakeLog().filter(QStringLiteral("Battery ComputeVisibility")).size(), 1);
    EXPECT_EQ(VisibleTabs().join(u'|'), u"Battery|USB I/O|Front Sheet|Wires DB");
}
