#pragma once
// The events a mask can offer and switch on (by ordinal in the XML "evt" children), and a set
// of them.
#include <cstdint>

enum EGeneralEvent_Type : std::uint8_t {
    etNONE,
    etALARM,
    etPREALARM,
    etWARNING,
    etFAULT,
    etTEST,
    etDOUBLE_KNOCK,
    etAUTO_ALARM,
    etAUTO_FAULT,
    etAUTO_LOGIC_FAULT,
    etAC_MAINS_FAULT,
    etLOW_BATTERY,
    etNO_BATTERY,
    etPANEL_OUTPUT_FAULT,
    etLOOP_FAULT,
    etEARTH_FAULT,
    etNETWORK_FAULT,
    etPERIODIC_REPORT,
};

constexpr int kGeneralEventCount = etPERIODIC_REPORT + 1;

class TGeneralEventSet
{
public:
    constexpr bool Has(EGeneralEvent_Type event) const { return (Fbits & Bit(event)) != 0; }
    constexpr void Include(EGeneralEvent_Type event) { Fbits |= Bit(event); }
    constexpr void Exclude(EGeneralEvent_Type event) { Fbits &= ~Bit(event); }
    constexpr void Clear() { Fbits = 0; }
    constexpr bool IsEmpty() const { return Fbits == 0; }
    constexpr bool operator==(const TGeneralEventSet&) const = default;

private:
    static constexpr std::uint32_t Bit(EGeneralEvent_Type event) { return std::uint32_t{1} << event; }
    std::uint32_t Fbits = 0;
};
