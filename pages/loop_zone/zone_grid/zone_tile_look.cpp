/*
 * Turns a zone tile's state into its look and computes the grid's shape and column width, all
 * without a widget or a model, so two looks can be compared with ==.
 */
#include "pages/loop_zone/zone_grid/zone_tile_look.h"

#include "pages/loop_zone/live_state_colour.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kLightSkyBlue(0x87, 0xCE, 0xFA);
const QColor kOrange(0xFF, 0xA5, 0x00);
const QColor kTomato(0xFF, 0x63, 0x47);
const QColor kRed(0xFF, 0x00, 0x00);

using enum E_RTSts_Type;

// The zone's states that colour the title band, the later winning.
const std::pair<E_RTSts_Type, QColor> kBandStates[] = {
    {rtsFAULT, kYellow}, {rtsWALK_TEST_EVENT, kLightSkyBlue}, {rtsWARNING, kOrange}, {rtsPREALARM, kTomato}, {rtsALARM, kRed},
};

// Each field: the states that fill it and its colour.
struct SField {
    std::initializer_list<E_RTSts_Type> states;
    QColor colour;
};
const SField kFields[4] = {
    {{rtsALARM, rtsDOUBLE_ALARM}, kRed},
    {{rtsWARNING, rtsPREALARM}, kTomato},
    {{rtsFAULT}, kYellow},
    {{rtsWALK_TEST_EVENT}, kLightSkyBlue},
};

// Walks every pair in table order and keeps the colour of the last state the status contains, so
// the order is the priority. A zone in fault and warning gets orange; if it is also in alarm it
// gets red; with no match the result is empty.
std::optional<QColor> Winner(S_RTStsSet_Type status, std::span<const std::pair<E_RTSts_Type, QColor>> states)
{
    std::optional<QColor> colour;
    for (const auto& [state, stateColour] : states) {
        if (status.Contains(state))
            colour = stateColour;
    }
    return colour;
}
} // namespace

SZoneTileLook ZoneTileLook(const SZoneTileState& state)
{
    SZoneTileLook look;
    look.frame = state.marked ? kRed : QColor(Qt::black);
    look.frameWidth = state.marked ? 2 : 1;
    look.band = Winner(state.zone, kBandStates);
    // Devices past the 32nd get no square: a zone of 40 devices shows 32.
    const qsizetype squares = std::min<qsizetype>(state.devices.size(), SZoneTileLook::kMostSquares);
    for (qsizetype i = 0; i < squares; ++i)
        look.squares << LiveStateColour(state.devices[i]);
    // A field lights when the zone holds any one of its states, whatever colour the band got.
    for (std::size_t i = 0; i < look.fields.size(); ++i) {
        const SField& field = kFields[i];
        if (std::ranges::any_of(field.states, [&](E_RTSts_Type s) { return state.zone.Contains(s); }))
            look.fields[i] = field.colour;
    }
    look.disabledMark = state.disabled;
    return look;
}

SZoneGridShape ZoneGridShape(int zonesWithObjects)
{
    if (zonesWithObjects <= 0)
        return {};
    // Columns stop at 8 and rows are n / 8 + 1: 3 zones give 3 x 1, 8 give 8 x 2, 17 give 8 x 3.
    return {std::min(zonesWithObjects, 8), zonesWithObjects / 8 + 1};
}

int ZoneGridColumnWidth(int gridWidth, int columns)
{
    if (columns <= 0)
        return 0;
    // For example, 8 columns in 835 pixels get (835 - 35) / 8 = 100, while in 600 pixels they get
    // 70, raised to 80.
    return std::clamp((gridWidth - 35) / columns, 80, 100);
}
