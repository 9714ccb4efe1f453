// The group's pages reach the installation view through their makers.
#include "app/installation_view/installation_page_factories.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "pages/loop_zone/loop_zone_pages.h"
#include "pages/loop_zone/zones/frame_zone_page.h"

#include <gtest/gtest.h>
#include <memory>

TEST(LoopZonePages, APhysicalLoopNodeOpensTheLoopPageOfThatLoop)
{
    // The makers are installed before PageFactoryOf is looked up.
    InstallLoopZonePages();
    const std::unique_ptr<TFramePageSimple> page(PageFactoryOf(EswPage_Type::ptLOOP)(nullptr, 3));
    const auto* loopPage = dynamic_cast<const TFrameLoopPage*>(page.get());
    ASSERT_NE(loopPage, nullptr);
    // The second argument, 3, comes back as the page's physical loop index, so the maker passes
    // the node's number on to the loop page.
    EXPECT_EQ(loopPage->PhiLoopIdx(), 3);
}

TEST(LoopZonePages, TheZonesNodeOpensTheZonesPage)
{
    InstallLoopZonePages();
    const std::unique_ptr<TFramePageSimple> page(PageFactoryOf(EswPage_Type::ptZONE)(nullptr, 0));
    // Only the page's type is checked; the zones node is given index 0.
    EXPECT_NE(dynamic_cast<const TFrameZonePage*>(page.get()), nullptr);
}
