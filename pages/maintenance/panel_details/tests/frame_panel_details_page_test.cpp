// The panel details page: storing its form takes the focus only from its own fields.
#include "pages/maintenance/panel_details/frame_communication_tab.h"
#include "pages/maintenance/panel_details/frame_panel_details_page.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(PanelDetailsPage, StoringTheFormLeavesTheFocusOutsideThePageWhereItIs)
{
    QWidget window;
    auto* tree = new QTreeView(&window);
    auto* page = new TFramePanelDetailsPage(&window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(tree);
    layout->addWidget(page);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The tree moving away from the page keeps the keyboard.
    tree->setFocus();
    page->FormToData();
    EXPECT_TRUE(tree->hasFocus());

    // A field being edited is left, so its leaving rule runs.
    page->Communication->eHostname->setEnabled(true);
    page->Communication->eHostname->setFocus();
    ASSERT_TRUE(page->Communication->eHostname->hasFocus());
    page->FormToData();
    EXPECT_FALSE(page->Communication->eHostname->hasFocus());
}
