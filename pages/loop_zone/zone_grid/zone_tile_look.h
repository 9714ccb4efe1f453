#pragma once
// How a zone's tile in the live zone grid looks, as a pure function of what it shows: the
// frame (red and thicker for the marked zone), the title band coloured by the zone's worst state, one
// square per loop device of the zone (the first 32) in the device's state colour, the four
// state fields (alarm, prealarm or warning, fault, walk test) and the disabled mark. The
// grid's shape and column width are pure functions too.
#include "common/real_time/rt_status_set.h"

#include <QColor>
#include <QList>
#include <array>
#include <optional>

struct SZoneTileState {
    S_RTStsSet_Type zone{};
    QList<S_RTStsSet_Type> devices{};  // the zone's loop devices in object-list order
    bool marked = false;
    bool disabled = false;
};

struct SZoneTileLook {
    static constexpr int kMostSquares = 32;
    QColor frame;
    int frameWidth = 1;                        // the marked zone's is thicker, to stand out
    std::optional<QColor> band;                // nothing: white, not filled
    QList<QColor> squares;                     // at most kMostSquares
    std::array<std::optional<QColor>, 4> fields;  // alarm, prealarm/warning, fault, walk test
    bool disabledMark = false;
    bool operator==(const SZoneTileLook&) const = default;
};

SZoneTileLook ZoneTileLook(const SZoneTileState& state);


struct SZoneGridShape {
    int columns = 0;
    int rows = 0;
    bool operator==(const SZoneGridShape&) const = default;
};

// Up to 8 tiles a row, and a row more than whole rows need; no zone with objects: no cell.
SZoneGridShape ZoneGridShape(int zonesWithObjects);
// The width of a column for the grid's width: what the columns share of it less 35 pixels,
// kept between 80 and 100; 0 without columns.
int ZoneGridColumnWidth(int gridWidth, int columns);
