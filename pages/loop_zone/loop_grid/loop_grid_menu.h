#pragma once
// Which items of the loop grid's real-time menu are enabled: one pure function of the page's
// state.
#include <QtGlobal>

struct SLoopGridMenuItems {
    bool details = false;
    bool graph = false;
    bool disable = false;
    bool enable = false;

    friend bool operator==(const SLoopGridMenuItems&, const SLoopGridMenuItems&) = default;
};

// selected: devices selected; nacFire: the one selected device works as a NAC fire output,
// which the panel enables through its first output, not through the device; hasChannelCode:
// the panel can enable and disable the selection on its own (LiveChannelCode).
SLoopGridMenuItems LoopGridMenuItems(bool realTime, int selected, bool nacFire, bool hasChannelCode);
