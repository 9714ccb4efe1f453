/*
 * Finds which child of a map page lies under a click. `HitMapObject` makes three passes over the
 * children, each returning the first match in child order: points by their rectangle, then areas
 * by their polygon, then areas by their name box. `DoubleClickTarget` makes a single pass that
 * only considers areas with a target page and points with a URL. `FirstChild` is the shared scan
 * that every single-type pass goes through.
 */
#include "pages/maintenance/graphic_maps/map_hit_test.h"

#include "common/maps/geometry.h"
#include "common/maps/graphic_map_node.h"

namespace {

using enum E_Gmap_Object_Type;

// Tests only children of the given type, in page order, so when objects overlap the earlier child
// wins.
template <class Test>
TTavrinGraphicMapNode* FirstChild(const TTavrinGraphicMapNode& page, E_Gmap_Object_Type type, Test&& test)
{
    for (int i = 0; i < page.ChildCount(); ++i) {
        TTavrinGraphicMapNode* child = page.ChildNode(i);
        if (child->ObjType == type && test(*child))
            return child;
    }
    return nullptr;
}

} // namespace

bool PointHit(const TTavrinGraphicMapNode& point, QPoint click)
{
    const SMapRect rect = point.GetRectangle();
    return PointInRect(IntRect{rect.Left, rect.Top, rect.Right, rect.Bottom}, click);
}

bool AreaHit(const TTavrinGraphicMapNode& area, QPoint click)
{
    const QList<QPoint> polygon = area.GetPolygon();
    return PointInPolygon(polygon, click);
}

QRect AreaLabelBox(const TTavrinGraphicMapNode& area, const MapTextSize& textSize)
{
    // Half the size is taken with integer division on each side, and the corner points are
    // inclusive. Text 41 x 15 at centre (100, 50) gives (80, 43)-(120, 57), which is exactly 41 x
    // 15. Text 40 wide gives 80..120, one pixel wider than the text.
    const QSize size = textSize(area.name);
    const QPoint centre = area.GetCenterPoint();
    return QRect(QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2),
                 QPoint(centre.x() + size.width() / 2, centre.y() + size.height() / 2));
}

// Because the passes are separate, a point beats any area even when it comes later in child order.
// A label counts only when no area polygon holds the click.
TTavrinGraphicMapNode* HitMapObject(const TTavrinGraphicMapNode& page, QPoint click, const MapTextSize& textSize)
{
    if (TTavrinGraphicMapNode* point = FirstChild(page, gmotPOINT, [&](const auto& node) { return PointHit(node, click); }))
        return point;
    if (TTavrinGraphicMapNode* area = FirstChild(page, gmotAREA, [&](const auto& node) { return AreaHit(node, click); }))
        return area;
    return FirstChild(page, gmotAREA, [&](const auto& node) { return AreaLabelBox(node, textSize).contains(click); });
}

TTavrinGraphicMapNode* DoubleClickTarget(const TTavrinGraphicMapNode& page, QPoint click)
{
    // Areas and points share one pass here, so child order alone decides between them.
    for (int i = 0; i < page.ChildCount(); ++i) {
        TTavrinGraphicMapNode* child = page.ChildNode(i);
        if (child->ObjType == gmotAREA && child->ObjData.mapNodeRef != 0 && AreaHit(*child, click))
            return child;
        if (child->ObjType == gmotPOINT && !child->Url.isEmpty() && PointHit(*child, click))
            return child;
    }
    return nullptr;
}
