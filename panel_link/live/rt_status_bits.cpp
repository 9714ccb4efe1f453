/*
 * Decodes the live-state bits of real-time replies into status sets: a whole set from a bit table,
 * a loop state from a 1-based table, and a device's set updated from one byte.
 */
#include "panel_link/live/rt_status_bits.h"

#include <array>

S_RTStsSet_Type StatusOfBits(std::span<const SStatusBit> bits, quint32 value)
{
    S_RTStsSet_Type set;
    for (const SStatusBit& bit : bits) {
        if ((value >> bit.bit) & 1U)
            set.Include(bit.state);
    }
    return set;
}

E_RTSts_Type LoopStateOfByte(quint8 value)
{
    using enum E_RTSts_Type;
    static constexpr std::array kStates{rtsSCANNING,     rtsRESETTING, rtsLOCAL_PROGRAMMING, rtsREMOTE_PROGRAMMING,
                                        rtsINITIALISING, rtsVERIFYING, rtsLOG_CLEARING};
    // value - 1 indexes the table: 1 gives rtsSCANNING and 7 rtsLOG_CLEARING, while 0 and 8 or
    // more give rtsUNKNOWN.
    return value >= 1 && value <= kStates.size() ? kStates[value - 1] : rtsUNKNOWN;
}

S_RTStsSet_Type DeviceStateAfter(S_RTStsSet_Type current, quint8 value)
{
    using enum E_RTSts_Type;
    if (value == kDeviceNotScanned)
        return S_RTStsSet_Type{rtsNOT_SCANNED};
    const auto apply = [&current, value](int bit, E_RTSts_Type state) {
        if ((value >> bit) & 1U)
            current.Include(state);
        else
            current.Exclude(state);
    };
    current.Exclude(rtsNOT_SCANNED);
    // Example: 0x50 sets fault (bit 6) and alarm (bit 4) and clears warning, prealarm and
    // walk-test event.
    apply(7, rtsWARNING);
    apply(6, rtsFAULT);
    apply(5, rtsPREALARM);
    apply(4, rtsALARM);
    apply(3, rtsWALK_TEST_EVENT);
    return current;
}
