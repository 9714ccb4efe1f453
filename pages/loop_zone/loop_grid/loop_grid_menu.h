#pragma once
// Which items of the loop grid's real-time menu are enabled: one pure function of the page's
// state, and the channel code a device command carries.
#include <QtGlobal>

struct SLoopGridMenuItems {
    bool details = false;
    bool graph = false;
    bool disable = false;
    bool enable = false;

    friend bool operator==(const SLoopGridMenuItems&, const SLoopGridMenuItems&) = default;
};

// selected: devices selected; nacFire: the one selected device works as a NAC fire output,
// which the panel enables through its first output, not through the device.
SLoopGridMenuItems LoopGridMenuItems(bool realTime, int selected, bool nacFire);

// The channel of a whole-device enable or disable.
inline constexpr quint8 kWholeDeviceChannel = 255;
