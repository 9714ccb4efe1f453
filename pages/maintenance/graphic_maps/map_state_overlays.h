#pragma once
// The overlays that show a map point's live state, drawn in this order on a 48 x 48 copy of
// the point's picture, and the legend that explains them. One table serves both: the legend
// box's tag names the picture (below 8: 48 x 48 picture tag + 42 at the corner; from 8:
// 32 x 32 picture tag - 10 at (8, 8)).
#include "common/real_time/rt_status_set.h"

#include <QImage>
#include <span>

class QPainter;

struct SMapOverlay {
    bool (*shown)(S_RTStsSet_Type state);
    int tag;
    const char* legendBox;   // object name of the legend's picture box
    const char* legendLabel; // English caption of the legend row
};

std::span<const SMapOverlay> MapOverlays();

// Draws the overlay picture of the legend tag with the box's top left at the origin.
void DrawOverlayPicture(QPainter& painter, int tag);

// The point's picture at 48 x 48 with the overlays of the state on it.
QImage OverlaidPointPicture(const QImage& picture, S_RTStsSet_Type state);
