#pragma once
// The second family's real-time poll cycle, run by the panel's polling thread once per period
// with the channel open: the panel's status, its zones by blocks of 64, every logic loop's
// device states, channel activations and inputs 1 to 4, the first page of the log into the
// real-time log and, above main firmware 1.0.31, the devices' enablings. The first request that
// fails ends the cycle. Every request leaves the channel open.
#include <cstdint>

class IMessageManagerPanel;
class TQVMessageManager;

// The error code (EmmErrorCode) of the request that failed, 0 when all succeeded.
std::uint16_t RTThreadSend(TQVMessageManager& manager, const IMessageManagerPanel& panel);
