#pragma once
// Which object of a map page lies under a click: points first (their picture rectangle, edges
// included), then areas (even-odd rule), then the areas' name labels, each in child order.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class TTavrinGraphicMapNode;

// The size of a name as written on the map.
using MapTextSize = std::function<QSize(const QString& text)>;

// The box of an area's name: centred on the area's centre, the text's size, edges included.
QRect AreaLabelBox(const TTavrinGraphicMapNode& area, const MapTextSize& textSize);

// The first child hit, or nullptr.
TTavrinGraphicMapNode* HitMapObject(const TTavrinGraphicMapNode& page, QPoint click, const MapTextSize& textSize);

// The first child hit by a double click: an area with a target page containing the click, or a
// point with a link whose rectangle contains it; nullptr when none.
TTavrinGraphicMapNode* DoubleClickTarget(const TTavrinGraphicMapNode& page, QPoint click);

// Whether the point's picture rectangle holds the click, edges included.
bool PointHit(const TTavrinGraphicMapNode& point, QPoint click);
bool AreaHit(const TTavrinGraphicMapNode& area, QPoint click);
