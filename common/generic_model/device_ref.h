#pragma once
// A reference to a channel of a loop device or to a panel output, as trigger points and the
// list of triggered outputs carry it. Logical loop 0 means a panel output (Address = the
// output's index, Channel 255); from 1 it is the loop's index + 1, Address the device address
// and Channel the device's output channel, or 254 for the output of the device's base.
#include <QtGlobal>

struct SDeviceRef {
    static constexpr quint8 kPanelOutputChannel = 255;
    static constexpr quint8 kBaseOutputChannel = 254;

    quint8 logicloopIdx = 0;
    quint16 Address = 0;
    quint8 Channel = 0;

    friend bool operator==(const SDeviceRef&, const SDeviceRef&) = default;
};
