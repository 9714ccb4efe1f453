#pragma once
// The real-time replies carry live states as bits: the panel status word, a zone's byte of the
// zone status page and a device's byte of the logic-loop status reply. Each is one table of
// bit and state; the readers turn the bits into a status set.
#include "common/real_time/rt_status_set.h"

#include <span>

struct SStatusBit {
    int bit;
    E_RTSts_Type state;
};

// The panel status: byte 0 of the reply is the low byte of the word.
inline constexpr SStatusBit kRtPanelStatusBits[] = {
    {7, E_RTSts_Type::rtsWARNING},          {6, E_RTSts_Type::rtsNETWORK_WARNING},
    {5, E_RTSts_Type::rtsFAULT},            {4, E_RTSts_Type::rtsNETWORK_FAULT},
    {3, E_RTSts_Type::rtsPREALARM},         {2, E_RTSts_Type::rtsNETWORK_PREALARM},
    {1, E_RTSts_Type::rtsALARM},            {0, E_RTSts_Type::rtsNETWORK_ALARM},
    {15, E_RTSts_Type::rtsZONE_IN_WALK_TEST}, {14, E_RTSts_Type::rtsDISABLED_PARTS},
    {13, E_RTSts_Type::rtsWALK_TEST_EVENT}, {12, E_RTSts_Type::rtsDAY_MODE_ON},
};

// A zone's byte; on the second family bit 2 is the zone's disablement, not a state.
inline constexpr SStatusBit kRtZoneStatusBits[] = {
    {7, E_RTSts_Type::rtsWARNING}, {6, E_RTSts_Type::rtsFAULT},        {5, E_RTSts_Type::rtsPREALARM},
    {4, E_RTSts_Type::rtsALARM},   {3, E_RTSts_Type::rtsDOUBLE_ALARM}, {0, E_RTSts_Type::rtsWALK_TEST_EVENT},
};
inline constexpr int kRtZoneDisabledBit = 2;

// The set of the states whose bits are set.
S_RTStsSet_Type StatusOfBits(std::span<const SStatusBit> bits, quint32 value);

// The state of a logic loop in byte 0 of its status reply: 1 scanning to 7 log clearing, any
// other value unknown.
E_RTSts_Type LoopStateOfByte(quint8 value);

// A device's states after its byte of a device-state reply: 90 means not scanned and nothing
// else; otherwise bit 7 sets the warning (and the device counts as scanned), bits 6 to 3 fault,
// prealarm, alarm and walk-test event; the other states stay.
S_RTStsSet_Type DeviceStateAfter(S_RTStsSet_Type current, quint8 value);
inline constexpr quint8 kDeviceNotScanned = 90;
