#pragma once
// The drawing of an input's wiring: the picture of the connection (200 x 142) with the values
// of the channel's resistors and external supply written upwards along the wires.
#include "panel_model/enumerations/panel_types.h"

#include <QList>
#include <QPoint>
#include <QString>

class QPainter;
class TQVInputChannel;

struct SWiringLabel {
    QString text;
    QPoint at;  // where the text starts; it runs upwards from here
    int pointSize = 11;
    bool bold = false;
    friend bool operator==(const SWiringLabel&, const SWiringLabel&) = default;
};

// The texts the drawing of the connection writes, with the channel's values; none for "none".
QList<SWiringLabel> WiringLabels(EInputConnection_Type connection, const TQVInputChannel& channel);

// Draws the connection's picture at the top left, then its texts; nothing for "none".
void PaintWiring(QPainter& canvas, EInputConnection_Type connection, const TQVInputChannel& channel);
