#pragma once
// The live states a panel reports for itself, its loops, zones, devices and channels.
// The ordinal of each state is its bit number in the 32-bit set the panel pages carry.
#include <QtGlobal>
#include <initializer_list>

enum class E_RTSts_Type : quint8 {
    rtsNOT_SCANNED = 0,
    rtsALARM,
    rtsPREALARM,
    rtsWARNING,
    rtsFAULT,
    rtsDOUBLE_ALARM,
    rtsWALK_TEST_EVENT,
    rtsUNKNOWN,
    rtsSCANNING,
    rtsRESETTING,
    rtsLOCAL_PROGRAMMING,
    rtsREMOTE_PROGRAMMING,
    rtsINITIALISING,
    rtsVERIFYING,
    rtsLOG_CLEARING,
    rtsZONE_IN_WALK_TEST,
    rtsDISABLED_PARTS,
    rtsDAY_MODE_ON,
    rtsNETWORK_ALARM,
    rtsNETWORK_PREALARM,
    rtsNETWORK_WARNING,
    rtsNETWORK_FAULT,
    rtsISOLATOR_ON,
    rtsOUTPUT_ACTIVE,
    rtsINPUT_ACTIVE,
    rtsDISABLED,
    rtsFULLY_DISABLED,
};

// A set of live states: bit n set when state n is present; the empty set is 0.
class S_RTStsSet_Type
{
public:
    constexpr S_RTStsSet_Type() = default;
    constexpr explicit S_RTStsSet_Type(quint32 bits) : bits_(bits) {}
    constexpr S_RTStsSet_Type(std::initializer_list<E_RTSts_Type> states)
    {
        for (const auto state : states) {
            bits_ |= Bit(state);
        }
    }

    constexpr quint32 Bits() const { return bits_; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr bool Contains(E_RTSts_Type state) const { return (bits_ & Bit(state)) != 0; }
    constexpr void Include(E_RTSts_Type state) { bits_ |= Bit(state); }
    constexpr void Exclude(E_RTSts_Type state) { bits_ &= ~Bit(state); }

    friend constexpr bool operator==(S_RTStsSet_Type, S_RTStsSet_Type) = default;

private:
    static constexpr quint32 Bit(E_RTSts_Type state) { return quint32{1} << static_cast<unsigned>(state); }

    quint32 bits_ = 0;
};
