#pragma once
// Drawing a map page's objects over its background: areas (outline in their colour, hatched
// while their live state blinks on, target and zone markers, the name on yellow), then
// points (their picture stretched into their rectangle, live-state overlays, the missing-link
// and URL markers), and the selection highlight. Pictures are decoded once per node and kept.
#include "common/real_time/rt_status_set.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <functional>

class QFont;
class QPainter;
class TQVInstallation;
class TTavrinGraphicMapNode;

// A colour stored on a map node: 0x00BBGGRR.
QColor MapNodeColor(quint32 color);
quint32 MapNodeColorValue(const QColor& color);

// The decoded pictures of map points, decoded again only when a node's bytes change.
class TMapPictureCache
{
public:
    // The node's picture; a null image when it has none or its bytes do not decode.
    const QImage& Picture(const TTavrinGraphicMapNode& node);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        QByteArray bytes;
        QImage image;
    };
    QHash<const TTavrinGraphicMapNode*, Entry> entries_;
};

struct SMapDrawContext {
    const TQVInstallation* installation = nullptr;
    QFont* font = nullptr;
    // Live states shown: real time runs and the blink phase is on.
    bool statesShown = false;
    std::function<S_RTStsSet_Type(const TTavrinGraphicMapNode&)> state;
    TMapPictureCache* pictures = nullptr;
};

// The rectangle a map object covers on the map, markers and name included.
QRect MapObjectBounds(const TTavrinGraphicMapNode& object, const QFont& font);
// The live state an object is drawn with: its state while states are shown, for an area and
// for a point with a picture; empty otherwise.
S_RTStsSet_Type ShownState(const TTavrinGraphicMapNode& object, const SMapDrawContext& context);

void DrawMapObjects(QPainter& painter, const TTavrinGraphicMapNode& page, const SMapDrawContext& context);
void DrawSelectionHighlight(QPainter& painter, const TTavrinGraphicMapNode& selected, const SMapDrawContext& context);
