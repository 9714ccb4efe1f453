// The zone tile's look as a pure function of the zone's and its devices' live states, and the
// grid's shape and column width from the number of zones with objects.
#include "pages/loop_zone/live_state_colour.h"
#include "pages/loop_zone/zone_grid/zone_tile_look.h"

#include <gtest/gtest.h>

using enum E_RTSts_Type;

namespace {
const QColor kLightGreen(0x90, 0xEE, 0x90);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kSkyBlue(0x87, 0xCE, 0xFA);
const QColor kOrange(0xFF, 0xA5, 0x00);
const QColor kTomato(0xFF, 0x63, 0x47);
const QColor kRed(0xFF, 0x00, 0x00);
using Fields = std::array<std::optional<QColor>, 4>;

// One case: the zone's states, the expected band colour (nullopt for none) and the four expected
// field colours.
struct BandCase {
    S_RTStsSet_Type zone;
    std::optional<QColor> band;
    Fields fields;
};
} // namespace

TEST(ZoneTileLook, TheBandTakesTheWorstZoneStateAndEachFieldItsOwn)
{
    // By these cases the band follows the worst zone state, alarm over prealarm over warning over
    // walk test over fault, while each of the four fields takes the colour of its own state;
    // not-scanned and disabled alone colour nothing.
    const BandCase cases[] = {
        {{}, std::nullopt, {}},
        {{rtsNOT_SCANNED, rtsDISABLED}, std::nullopt, {}},
        {{rtsFAULT}, kYellow, {std::nullopt, std::nullopt, kYellow, std::nullopt}},
        {{rtsFAULT, rtsWALK_TEST_EVENT}, kSkyBlue, {std::nullopt, std::nullopt, kYellow, kSkyBlue}},
        {{rtsWALK_TEST_EVENT, rtsWARNING}, kOrange, {std::nullopt, kTomato, std::nullopt, kSkyBlue}},
        {{rtsWARNING, rtsPREALARM}, kTomato, {std::nullopt, kTomato, std::nullopt, std::nullopt}},
        {{rtsFAULT, rtsPREALARM, rtsALARM}, kRed, {kRed, kTomato, kYellow, std::nullopt}},
        // A double alarm fills the alarm field but does not colour the band.
        {{rtsDOUBLE_ALARM}, std::nullopt, {kRed, std::nullopt, std::nullopt, std::nullopt}},
        {{rtsALARM, rtsPREALARM, rtsWARNING, rtsFAULT, rtsWALK_TEST_EVENT}, kRed, {kRed, kTomato, kYellow, kSkyBlue}},
    };
    for (const BandCase& c : cases) {
        // Only the zone states are given; devices, marked and disabled keep their defaults.
        const SZoneTileLook look = ZoneTileLook({.zone = c.zone});
        EXPECT_EQ(look.band, c.band) << "states " << c.zone.Bits();
        EXPECT_EQ(look.fields, c.fields) << "states " << c.zone.Bits();
    }
}

TEST(ZoneTileLook, ADeviceSquareTakesItsWorstStateOverLightGreen)
{
    // A one-device tile's square must equal LiveStateColour: scanning and output-active leave
    // light green, not-scanned alone gives white but a fault or worse overrides it, and a double
    // alarm counts as nothing.
    const std::pair<S_RTStsSet_Type, QColor> cases[] = {
        {{}, kLightGreen},
        {{rtsSCANNING, rtsOUTPUT_ACTIVE}, kLightGreen},
        {{rtsNOT_SCANNED}, Qt::white},
        {{rtsNOT_SCANNED, rtsFAULT}, kYellow},
        {{rtsFAULT, rtsWALK_TEST_EVENT}, kSkyBlue},
        {{rtsWALK_TEST_EVENT, rtsWARNING}, kOrange},
        {{rtsWARNING, rtsPREALARM}, kTomato},
        {{rtsNOT_SCANNED, rtsPREALARM, rtsALARM}, kRed},
        {{rtsDOUBLE_ALARM}, kLightGreen},
    };
    for (const auto& [status, colour] : cases) {
        EXPECT_EQ(LiveStateColour(status), colour) << "states " << status.Bits();
        EXPECT_EQ(ZoneTileLook({.devices = {status}}).squares, QList<QColor>{colour}) << "states " << status.Bits();
    }
}

TEST(ZoneTileLook, FrameMarkAndSquaresFollowTheTileState)
{
    // An unmarked tile gets a 1-pixel black frame, a marked one a 2-pixel red frame.
    EXPECT_EQ(ZoneTileLook({}).frame, QColor(Qt::black));
    EXPECT_EQ(ZoneTileLook({}).frameWidth, 1);
    EXPECT_EQ(ZoneTileLook({.marked = true}).frame, kRed);
    EXPECT_EQ(ZoneTileLook({.marked = true}).frameWidth, 2);
    EXPECT_FALSE(ZoneTileLook({}).disabledMark);
    EXPECT_TRUE(ZoneTileLook({.disabled = true}).disabledMark);
    // Forty devices: the first 32 get a square, in order.
    QList<S_RTStsSet_Type> devices(40);
    devices[0] = {rtsALARM};
    devices[31] = {rtsFAULT};
    const SZoneTileLook look = ZoneTileLook({.devices = devices});
    ASSERT_EQ(look.squares.size(), 32);
    EXPECT_EQ(look.squares.first(), kRed);
    EXPECT_EQ(look.squares.last(), kYellow);
    EXPECT_EQ(look.squares[1], kLightGreen);
}

TEST(ZoneGridShape, UpToEightColumnsAndARowMoreThanWholeRows)
{
    // Columns are the zone count capped at 8, rows are whole rows plus one: 7 zones give one row,
    // 8 give 2 and 128 give 17; zero or a negative count gives an empty grid.
    const std::pair<int, SZoneGridShape> cases[] = {
        {0, {0, 0}}, {-1, {0, 0}}, {1, {1, 1}}, {3, {3, 1}}, {7, {7, 1}}, {8, {8, 2}}, {9, {8, 2}}, {128, {8, 17}},
    };
    for (const auto& [zones, shape] : cases)
        EXPECT_EQ(ZoneGridShape(zones), shape) << zones << " zones";
}

TEST(ZoneGridShape, ColumnWidthSharesTheGridLess35KeptBetween80And100)
{
    struct Case {
        int gridWidth;
        int columns;
        int width;
    };
    // The width is the grid width less 35, shared by the columns and kept between 80 and 100: 795
    // over 8 gives 760 / 8 = 95, 300 over 3 gives 88, and 0 columns gives 0.
    const Case cases[] = {
        {835, 8, 100}, {795, 8, 95}, {675, 8, 80}, {100, 8, 80}, {2000, 3, 100}, {300, 3, 88}, {500, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneGridColumnWidth(c.gridWidth, c.columns), c.width) << c.gridWidth << " / " << c.columns;
}
