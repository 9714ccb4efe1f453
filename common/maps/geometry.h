#pragma once
// Plane geometry of the graphic maps: hit tests of placed symbols and areas, and the
// rectangles that frame them. Coordinates are picture pixels.
#include <QPoint>
#include <span>

// A rectangle given by its edges. Unlike QRect, right and bottom are the edge coordinates
// themselves (a 31 x 20 picture at 85, 40 spans right 116, bottom 60).
struct IntRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

// Even-odd rule: a ray from the point towards growing x flips the result at every edge it
// crosses; horizontal edges never count. No points give false.
bool PointInPolygon(std::span<const QPoint> points, QPoint point);

// left <= x <= right and top <= y <= bottom: the edges are inside.
bool PointInRect(const IntRect& rect, QPoint point);

// The rectangle with the two corners, left <= right and top <= bottom.
IntRect NormalizedRect(int x1, int y1, int x2, int y2);

// The smallest rectangle holding both.
IntRect UnionOfRects(const IntRect& a, const IntRect& b);
