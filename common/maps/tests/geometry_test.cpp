/*
 * Checks the map geometry helpers against tables of points with known answers, printing the
 * failing point's coordinates.
 */
#include "common/maps/geometry.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Geometry, PointInPolygonFollowsTheEvenOddRule)
{
    const std::vector<QPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A "C" shape: the notch between x 3..10 and y 3..7 is outside.
    const std::vector<QPoint> notched{{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 7}, {10, 7}, {10, 10}, {0, 10}};
    // A self-crossing star: its centre is covered twice and counts as outside.
    const std::vector<QPoint> star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    // For notched (5,5), the edges at x 0 and 3 lie left of the point and no edge to its right
    // spans y 5, so nothing flips and the point is outside. Notched (1,5) crosses only the edge at
    // x 3, once, so it is inside.
    const struct {
        const std::vector<QPoint>* polygon;
        QPoint point;
        bool inside;
    } cases[] = {
        {&square, {5, 5}, true},   {&square, {15, 5}, false}, {&square, {-1, 5}, false},
        {&square, {5, 11}, false}, {&notched, {1, 5}, true},  {&notched, {5, 5}, false},
        {&notched, {5, 1}, true},  {&notched, {5, 9}, true},  {&star, {50, 50}, false},
        {&star, {50, 10}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointInPolygon(*c.polygon, c.point), c.inside) << c.point.x() << "," << c.point.y();
    }
}

TEST(Geometry, PointInPolygonEdgesFollowTheHalfOpenRule)
{
    const std::vector<QPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // At y 5 the left edge crosses at x 0, which is not right of the point, and the right edge at
    // 10 flips once, giving inside; from x 10 nothing lies strictly to the right.
    EXPECT_TRUE(PointInPolygon(square, {0, 5}));   // left edge in
    EXPECT_FALSE(PointInPolygon(square, {10, 5})); // right edge out
    // At y 10 no corner has a greater y, so no edge counts; at y 0 both vertical edges count, and
    // the one at x 10 flips.
    EXPECT_FALSE(PointInPolygon(square, {5, 10})); // bottom edge (horizontal) out
    EXPECT_TRUE(PointInPolygon(square, {5, 0}));   // top edge in
}

TEST(Geometry, PointInPolygonWithoutPointsIsFalse)
{
    EXPECT_FALSE(PointInPolygon({}, {0, 0}));
    const std::vector<QPoint> single{{3, 3}};
    // One point pairs with itself, which makes a horizontal edge, so nothing flips.
    EXPECT_FALSE(PointInPolygon(single, {3, 3}));
}

TEST(Geometry, PointInRectCountsTheEdgesAsInside)
{
    // This is the 31 x 20 picture at 85, 40 from the IntRect comment; the cases step one pixel
    // past each edge.
    const IntRect rect{85, 40, 116, 60};
    const struct {
        QPoint point;
        bool inside;
    } cases[] = {
        {{85, 40}, true}, {{116, 60}, true}, {{100, 50}, true},
        {{84, 50}, false}, {{117, 50}, false}, {{100, 39}, false}, {{100, 61}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointInRect(rect, c.point), c.inside) << c.point.x() << "," << c.point.y();
    }
}

TEST(Geometry, NormalizedRectOrdersTheCorners)
{
    EXPECT_EQ(NormalizedRect(10, 20, 1, 2), (IntRect{1, 2, 10, 20}));
    EXPECT_EQ(NormalizedRect(1, 20, 10, 2), (IntRect{1, 2, 10, 20}));
    EXPECT_EQ(NormalizedRect(-5, 3, -5, 3), (IntRect{-5, 3, -5, 3}));
}

TEST(Geometry, UnionOfRectsHoldsBoth)
{
    EXPECT_EQ(UnionOfRects({0, 0, 10, 10}, {5, -5, 20, 8}), (IntRect{0, -5, 20, 10}));
    EXPECT_EQ(UnionOfRects({1, 1, 2, 2}, {1, 1, 2, 2}), (IntRect{1, 1, 2, 2}));
}
