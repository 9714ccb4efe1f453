/*
 * Paints the objects of a map page and works out what each one shows and covers. DrawMapObjects
 * paints areas first and points on top. Areas get an outline, a hatch when they show a state,
 * markers and a yellow name label. Points get their decoded picture, a state overlay and markers.
 * TMapPictureCache decodes each node's JPEG bytes and reuses the image while the node's bytes are
 * unchanged. ShownState picks the state an object displays, and MapObjectBounds gives the
 * rectangle its painting can reach; the live page compares the two to repaint only objects whose
 * look changed. Colours are stored packed with red in the low byte.
 */
#include "pages/maintenance/graphic_maps/map_drawing.h"

#include "app/pictures/gui_shared.h"
#include "app/pictures/jpeg_loading.h"
#include "common/maps/graphic_map_node.h"
#include "pages/maintenance/graphic_maps/map_point_target.h"
#include "pages/maintenance/graphic_maps/map_state_overlays.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kAreaPenWidth = 4;
// Markers sit 25 pixels above the area's centre. MapObjectBounds uses the same offset.
constexpr int kMarkerRise = 25;
constexpr int kTargetMarker = 18;
constexpr int kZoneMarker = 2;
constexpr int kMissingMarker = 12;
constexpr int kUrlMarker = 77;

// Converts edge coordinates to a QRect: Left 10 and Right 58 give a width of 48.
QRect PictureRect(const TTavrinGraphicMapNode& point)
{
    const SMapRect rect = point.GetRectangle();
    return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// The name is centred horizontally on the area's centre, with its top edge on the centre's y.
QRect NameRect(const TTavrinGraphicMapNode& area, const QFont& font)
{
    const QSize size = QFontMetrics(font).size(0, area.name);
    const QPoint centre = area.GetCenterPoint();
    return QRect(centre.x() - size.width() / 2, centre.y(), size.width(), size.height());
}

// NoBrush becomes an empty QBrush, so the polygon is outlined only. Both markers use the same
// spot, so a zone marker is drawn over a target marker.
void DrawArea(QPainter& painter, const TTavrinGraphicMapNode& area, Qt::BrushStyle brush, bool boldName, const QFont& font)
{
    const QColor colour = MapNodeColor(area.color);
    painter.setPen(QPen(colour, kAreaPenWidth));
    painter.setBrush(brush == Qt::NoBrush ? QBrush() : QBrush(colour, brush));
    painter.drawPolygon(QPolygon(area.GetPolygon()));
    const QPoint centre = area.GetCenterPoint();
    if (const TguiShared* shared = guiShared()) {
        const QPoint marker(centre.x(), centre.y() - kMarkerRise);
        if (area.ObjData.mapNodeRef != 0)
            shared->img20x20.Draw(painter, marker, kTargetMarker);
        if (area.ObjData.PanelId != 255)
            shared->img20x20.Draw(painter, marker, kZoneMarker);
    }
    // The name is measured with the font as drawn, so a bold name gets a wider yellow box.
    QFont nameFont = font;
    nameFont.setBold(boldName);
    painter.setFont(nameFont);
    const QRect nameRect = NameRect(area, nameFont);
    painter.fillRect(nameRect, Qt::yellow);
    painter.setPen(Qt::black);
    painter.drawText(nameRect, Qt::AlignCenter, area.name);
}

bool HasPicture(const TTavrinGraphicMapNode& point)
{
    return !point.ImgData.isEmpty() && point.ImgSize.width() > 0 && point.ImgSize.height() > 0;
}

// A point whose picture cannot be decoded draws nothing at all, not even its markers.
void DrawPoint(QPainter& painter, const TTavrinGraphicMapNode& point, const SMapDrawContext& context)
{
    const QImage& picture = context.pictures->Picture(point);
    if (picture.isNull())
        return;
    const QRect rect = PictureRect(point);
    const S_RTStsSet_Type state = ShownState(point, context);
    // The overlay is built only when the point shows a state; otherwise the cached picture is
    // drawn unchanged.
    painter.drawImage(rect, state.IsEmpty() ? picture : OverlaidPointPicture(picture, state));
    const TguiShared* shared = guiShared();
    if (shared == nullptr)
        return;
    if (context.installation != nullptr && PointLinkMissing(*context.installation, point.ObjData))
        shared->img16x16.Draw(painter, rect.topLeft(), kMissingMarker);
    if (!point.Url.isEmpty())
        shared->img20x20.Draw(painter, QPoint(rect.left(), rect.top() + rect.height()), kUrlMarker);
}

} // namespace

// The low byte is red, the next is green, and the third is blue; the top byte is ignored. For
// example, 0x00FF00 gives pure green.
QColor MapNodeColor(quint32 color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

quint32 MapNodeColorValue(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

// Entries are keyed by node address. The cached image is reused while the entry's bytes share data
// with the node's ImgData and the image is not null; otherwise the bytes are decoded again.
const QImage& TMapPictureCache::Picture(const TTavrinGraphicMapNode& node)
{
    Entry& entry = entries_[&node];
    if (entry.bytes.isSharedWith(node.ImgData) && !entry.image.isNull())
        return entry.image;
    entry.bytes = node.ImgData;
    entry.image = QImage();
    if (HasPicture(node)) {
        try {
            LoadJpegFromBytes(node.ImgData, &entry.image);
        } catch (const std::exception&) {
            entry.image = QImage(); // an unreadable picture is not drawn
        }
    }
    return entry.image;
}

QRect MapObjectBounds(const TTavrinGraphicMapNode& object, const QFont& font)
{
    // Points cover their picture grown 3 pixels up and left and 23 pixels right and down. A 48 x
    // 48 picture at (10,10) gives the 74 x 74 rectangle at (7,7).
    if (object.ObjType == E_Gmap_Object_Type::gmotPOINT) {
        const QRect rect = PictureRect(object);
        // The URL marker hangs below the picture; the highlight one pixel outside it.
        return rect.adjusted(-3, -3, 23, 23);
    }
    const QPoint centre = object.GetCenterPoint();
    // Areas cover their polygon widened by the pen width, the bold name box (the widest the name
    // is drawn), and the 20 x 20 marker square.
    QRect bounds = QPolygon(object.GetPolygon()).boundingRect().adjusted(-kAreaPenWidth, -kAreaPenWidth, kAreaPenWidth, kAreaPenWidth);
    QFont bold = font;
    bold.setBold(true);
    bounds |= NameRect(object, bold).adjusted(-1, -1, 1, 1);
    bounds |= QRect(centre.x(), centre.y() - kMarkerRise, 20, 20);
    return bounds;
}

// Areas always take their state. Points take it only if their picture decodes, which matches
// DrawPoint drawing nothing otherwise. Every object gets an empty state when statesShown is false.
S_RTStsSet_Type ShownState(const TTavrinGraphicMapNode& object, const SMapDrawContext& context)
{
    const bool drawnWithState =
        object.ObjType == E_Gmap_Object_Type::gmotAREA
        || (object.ObjType == E_Gmap_Object_Type::gmotPOINT && HasPicture(object) && !context.pictures->Picture(object).isNull());
    return context.statesShown && drawnWithState ? context.state(object) : S_RTStsSet_Type{};
}

// All areas are painted before any point, so points always lie on top of areas.
void DrawMapObjects(QPainter& painter, const TTavrinGraphicMapNode& page, const SMapDrawContext& context)
{
    for (int i = 0; i < page.ChildCount(); ++i) {
        const TTavrinGraphicMapNode& area = *page.ChildNode(i);
        if (area.ObjType != E_Gmap_Object_Type::gmotAREA)
            continue;
        const bool hatched = !ShownState(area, context).IsEmpty();
        DrawArea(painter, area, hatched ? Qt::CrossPattern : Qt::NoBrush, false, *context.font);
    }
    for (int i = 0; i < page.ChildCount(); ++i) {
        const TTavrinGraphicMapNode& point = *page.ChildNode(i);
        if (point.ObjType == E_Gmap_Object_Type::gmotPOINT && HasPicture(point))
            DrawPoint(painter, point, context);
    }
}

void DrawSelectionHighlight(QPainter& painter, const TTavrinGraphicMapNode& selected, const SMapDrawContext& context)
{
    // A selected area is drawn again with a diagonal hatch and a bold name over its normal look.
    if (selected.ObjType == E_Gmap_Object_Type::gmotAREA) {
        DrawArea(painter, selected, Qt::DiagCrossPattern, true, *context.font);
        return;
    }
    // A point gets a red dotted rounded frame one pixel outside its picture.
    const QRect rect = PictureRect(selected).adjusted(-1, -1, 1, 1);
    // Corner ellipses a quarter of the width and height across.
    painter.setPen(QPen(Qt::red, 2, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect, rect.width() / 8.0, rect.height() / 8.0, Qt::AbsoluteSize);
}
