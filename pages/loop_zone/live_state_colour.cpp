/*
 * Picks a device's colour by walking a fixed precedence table over its status set, each matching
 * state overriding the light green default and the rows before it; a status holding both fault and
 * alarm ends red.
 */
#include "pages/loop_zone/live_state_colour.h"

#include <utility>

QColor LiveStateColour(S_RTStsSet_Type status)
{
    using enum E_RTSts_Type;
    // Later rows win.
    const std::pair<E_RTSts_Type, QColor> precedence[] = {
        {rtsNOT_SCANNED, Qt::white},           {rtsFAULT, QColor(0xFF, 0xFF, 0x00)}, {rtsWALK_TEST_EVENT, QColor(0x87, 0xCE, 0xFA)},
        {rtsWARNING, QColor(0xFF, 0xA5, 0x00)}, {rtsPREALARM, QColor(0xFF, 0x63, 0x47)}, {rtsALARM, QColor(Qt::red)},
    };
    QColor colour(0x90, 0xEE, 0x90);
    for (const auto& [state, stateColour] : precedence) {
        if (status.Contains(state))
            colour = stateColour;
    }
    return colour;
}
