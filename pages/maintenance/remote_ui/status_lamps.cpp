/*
 * Turns the panel's live status set into the lamp rows the box paints. Two fixed tables pair a
 * text with a state, and a row is lit when the set contains its state. When the panel has no
 * slaves, the right table is cut down to its last row.
 */
#include "pages/maintenance/remote_ui/status_lamps.h"

namespace {
struct SLampRule {
    const char* text;
    E_RTSts_Type state;
};

using enum E_RTSts_Type;
constexpr SLampRule kLeftLamps[] = {
    {"Alarm", rtsALARM},           {"Delay to Alarm", rtsPREALARM}, {"Warning", rtsWARNING},
    {"Fault", rtsFAULT},           {"Walk test", rtsZONE_IN_WALK_TEST}, {"Disabled Parts", rtsDISABLED_PARTS},
};
// The first five rows concern the panel network and show only when the panel has slaves.
constexpr SLampRule kRightLamps[] = {
    {"Net Alarm", rtsNETWORK_ALARM},     {"Net Delay to Alarm", rtsNETWORK_PREALARM}, {"Net Warning", rtsNETWORK_WARNING},
    {"Net Fault", rtsNETWORK_FAULT},     {"Net Walk Test", rtsWALK_TEST_EVENT},       {"Day Mode", rtsDAY_MODE_ON},
};
// This must equal the number of network rows at the head of kRightLamps. Without slaves,
// rightFirstRow becomes 5 and only row 5, "Day Mode", is kept.
constexpr int kNetworkRows = 5;

SStatusLamp Lamp(const SLampRule& rule, S_RTStsSet_Type status)
{
    // The alarm flag depends only on the row's state, not on whether the row is lit. An unlit
    // Alarm row still carries alarm = true, so the painter must check lit first.
    return {rule.text, status.Contains(rule.state), rule.state == rtsALARM || rule.state == rtsNETWORK_ALARM};
}
} // namespace

SStatusLamps StatusLamps(S_RTStsSet_Type status, bool hasSlaves, bool linkFailing)
{
    SStatusLamps lamps;
    for (const SLampRule& rule : kLeftLamps)
        lamps.left.push_back(Lamp(rule, status));
    lamps.rightFirstRow = hasSlaves ? 0 : kNetworkRows;
    // The loop starts at rightFirstRow, so rows keep their table index; with slaves all six rows
    // are pushed, without them only the last.
    for (int row = lamps.rightFirstRow; row < static_cast<int>(std::size(kRightLamps)); ++row)
        lamps.right.push_back(Lamp(kRightLamps[row], status));
    lamps.connectionLost = linkFailing;
    return lamps;
}
