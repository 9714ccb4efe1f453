// Pages and editors: show and hide hooks, the action toolbar, the collapsible side panels and
// the editors' list of linked objects.
#include "app/page_framework/frame_page.h"
#include "app/page_framework/frame_selected_object.h"
#include "app/widgets/paint_box.h"
#include "common/settings/qv_exception.h"
#include "common/xml/named.h"
#include "test_support/app/gui_test_support.h"

#include <QAction>
#include <QMenu>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Counts FrameShow and FrameHide calls, the page hooks watched as its tab is switched.
class CountingPage : public TFramePage
{
public:
    void CaricaLingua() override { TFramePage::CaricaLingua(); }
    void DataToForm() override {}
    void FormToData() override {}
    void ComputeVisibility() override {}
    void FrameShow(TTavrinFrame*) override { ++shows; }
    void FrameHide(TTavrinFrame*) override { ++hides; }
    int shows = 0;
    int hides = 0;
};

class PlainEditor : public TFrameSelectedObject
{
public:
    void CaricaLingua() override {}
    void DataToForm() override {}
    void FormToData() override {}
};
} // namespace

TEST(PageFramework, RaisesShowAndHideWhenItsTabIsSwitched)
{
    QTabWidget tabs;
    auto* first = new CountingPage;
    auto* second = new CountingPage;
    tabs.addTab(first, QStringLiteral("1"));
    tabs.addTab(second, QStringLiteral("2"));
    tabs.show();
    // Showing the tab widget shows only the current page, so only the first counts a show.
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(second->shows, 0);

    tabs.setCurrentIndex(1);
    EXPECT_EQ(first->hides, 1);
    EXPECT_EQ(second->shows, 1);

    tabs.hide();  // hiding the host hides the page shown in it
    EXPECT_EQ(second->hides, 1);
    // The first page, already hidden, gets no second hide.
    EXPECT_EQ(first->hides, 1);
}

TEST(PageFramework, ShowsTheNineToolButtonsAsAsked)
{
    CountingPage page;
    // Five buttons are asked for by name; the other four stay hidden.
    page.InitActionToolbar({.add = true, .copy = true, .upload = true, .select = true, .print = true});
    const QAction* buttons[] = {page.tbtn1Add,      page.tbtn2Remove,    page.tbtn3Copy,
                                page.tbtn4Paste,    page.tbtn5Upload,    page.tbtn6Download,
                                page.tbtn7Selection, page.tbtn8Details, page.tbtn9Print};
    // The asked buttons sit at even indices, so i % 2 == 0 picks exactly them.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(buttons[i]->isVisible(), i % 2 == 0) << "button " << i + 1;
    // Upload and Selection carry a menu; Add has none.
    EXPECT_NE(page.tbtn5Upload->menu(), nullptr);
    EXPECT_NE(page.tbtn7Selection->menu(), nullptr);
    EXPECT_EQ(page.tbtn1Add->menu(), nullptr);
}

TEST(PageFramework, SidePanelsFollowInitSidePanels)
{
    struct Case {
        bool visible;
        int size;
        bool canHide;
        bool panelShown;
        bool stripShown;
        int width;
    };
    const Case cases[] = {
        {true, 0, true, true, true, TFramePage::kDesignRightWidth},  // 0 keeps the design width
        {true, -5, false, true, false, TFramePage::kDesignRightWidth},
        {true, 250, true, true, true, 250},
        {false, 250, true, false, false, TFramePage::kDesignRightWidth},  // hidden: strip hidden too, size ignored
    };
    for (const Case& c : cases) {
        CountingPage page;
        // The same settings go to both panels, so each row checks right and bottom alike.
        const SidePanel panel{.visible = c.visible, .size = c.size, .canHide = c.canHide};
        page.InitSidePanels({.right = panel, .bottom = panel});
        EXPECT_EQ(!page.pnlRight->isHidden(), c.panelShown) << c.size;
        EXPECT_EQ(!page.pnlRightHider->isHidden(), c.stripShown) << c.size;
        EXPECT_EQ(page.initialPnlRightSize, c.width) << c.size;
        EXPECT_EQ(!page.pnlBottom->isHidden(), c.panelShown) << c.size;
        EXPECT_EQ(!page.PnlBottomHider->isHidden(), c.stripShown) << c.size;
    }
}

TEST(PageFramework, StripClicksCollapseAndRestoreTheLastGivenSize)
{
    CountingPage page;
    // The language manager supplies the tip texts read below, so it is linked before CaricaLingua.
    page.LinkLangMngr(&EnglishLanguage());
    page.InitSidePanels({.right = {.visible = true, .size = 280, .canHide = true},
                         .bottom = {.visible = true, .size = 120, .canHide = true}});
    // Called after InitSidePanels, so the strips' tips are set when checked after showing.
    page.CaricaLingua();
    page.resize(900, 600);
    page.show();
    EXPECT_EQ(page.pbxRight->statusTip(), QStringLiteral("Click to Hide"));

    // A strip click collapses its panel to 0 and flips the status tip; a second click restores the
    // size given to InitSidePanels, 280 here and 120 for the bottom.
    QTest::mouseClick(page.pbxRight, Qt::LeftButton);
    EXPECT_EQ(page.RightPanelWidth(), 0);
    EXPECT_EQ(page.pbxRight->statusTip(), QStringLiteral("Click to Show"));
    EXPECT_TRUE(page.pbxRight->toolTip().contains(QStringLiteral("Right Panel")));
    QTest::mouseClick(page.pbxRight, Qt::LeftButton);
    EXPECT_EQ(page.RightPanelWidth(), 280);

    QTest::mouseClick(page.pbxBottom, Qt::LeftButton);
    EXPECT_EQ(page.BottomPanelHeight(), 0);
    EXPECT_EQ(page.pbxBottom->statusTip(), QStringLiteral("Click to Show"));
    QTest::mouseClick(page.pbxBottom, Qt::LeftButton);
    EXPECT_EQ(page.BottomPanelHeight(), 120);
}

TEST(PageFramework, EditorRefusesToLinkAnObjectTwiceOrDetachAStranger)
{
    PlainEditor editor;
    TNamed zone(QStringLiteral("Zone 1"));
    TNamed other(QStringLiteral("Zone 2"));
    // The throwing forms of the link calls; the editor-saving test covers the Try forms that show
    // the refusal.
    editor.LinkObject(&zone);
    try {
        editor.LinkObject(&zone);
        FAIL() << "linked twice";
    } catch (const QvException& error) {
        // The texts are matched character for character.
        EXPECT_EQ(error.text(), QStringLiteral("Exception!! [TFrameSelectedObject.LinkObject] ObjectZone 1 Already contained!!"));
    }
    EXPECT_EQ(editor.linkedObjectsList().size(), 1);
    try {
        editor.DetachObject(&other);
        FAIL() << "detached a stranger";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Exception!! TFrameSelectedObject.DetachObject] Object Zone 2 Not contained!!"));
    }
    editor.DetachObject(&zone);
    EXPECT_TRUE(editor.linkedObjectsList().isEmpty());
}

TEST(PageFramework, EditorTitleCollapsesTheBodyOnlyWhenAllowed)
{
    PlainEditor editor;
    editor.show();
    // By default a title click does not collapse the body.
    QTest::mouseClick(editor.pnlSelObjName, Qt::LeftButton);
    EXPECT_FALSE(editor.BodyCollapsed());

    // These arguments allow collapsing; after expanding again the body's maximum height is 90.
    editor.InitBehaviour(true, 90, true);
    QTest::mouseClick(editor.pnlSelObjName, Qt::LeftButton);
    EXPECT_TRUE(editor.BodyCollapsed());
    QTest::mouseClick(editor.pnlSelObjName, Qt::LeftButton);
    EXPECT_FALSE(editor.BodyCollapsed());
    EXPECT_EQ(editor.pnlSelObjBody->maximumHeight(), 90);

    // Passing false for both flags hides the title pnlSelObjName.
    editor.InitBehaviour(false, 0, false);
    EXPECT_TRUE(editor.pnlSelObjName->isHidden());
}
