#pragma once
// The channel a real-time enable or disable names on the panel for a loop device or one of its
// channels: 255 for the whole device, the input's index + 1 (1 to 4) for an input channel, the
// output's index + 5 (5 to 8) for an output channel. A base output or a remote-LED output has
// no code: the panel cannot enable or disable it on its own, so the command is not offered.
#include <QtGlobal>
#include <optional>

class TNamed;

inline constexpr quint8 kWholeDeviceChannel = 255;

std::optional<quint8> LiveChannelCode(const TNamed& element);
