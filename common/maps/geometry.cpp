/*
 * Implements the map hit tests and rectangle helpers on plain integer pixel coordinates.
 */
#include "common/maps/geometry.h"

#include <algorithm>

bool PointInPolygon(std::span<const QPoint> points, QPoint point)
{
    bool inside = false;
    // Each step pairs a corner with the one before it, and the first with the last, which closes
    // the polygon; with no points the loop never runs.
    std::size_t previous = points.size() - 1;
    for (std::size_t i = 0; i < points.size(); previous = i++) {
        const QPoint a = points[i];
        const QPoint b = points[previous];
        if ((a.y() > point.y()) != (b.y() > point.y())) {
            // The two ends lie on either side of the ray, so a.y() != b.y().
            const double ax = a.x();
            const double ay = a.y();
            // Computed in double so the crossing is not truncated. For square (0,0)-(10,10) and
            // point (5,5), the edge at x 10 crosses at 10; 5 < 10 flips once, giving inside.
            const double crossingX = ax + (b.x() - ax) * (point.y() - ay) / (b.y() - ay);
            if (point.x() < crossingX) {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool PointInRect(const IntRect& rect, QPoint point)
{
    return point.x() >= rect.left && point.x() <= rect.right && point.y() >= rect.top && point.y() <= rect.bottom;
}

IntRect NormalizedRect(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

IntRect UnionOfRects(const IntRect& a, const IntRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
