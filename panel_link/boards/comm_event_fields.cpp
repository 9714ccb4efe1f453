/*
 * Converts a communicator event's Contact-ID code, SIA code, targets and trigger flags into the
 * page structs and words that the page layouts carry, and back again, with one function for each
 * direction.
 */
#include "panel_link/boards/comm_event_fields.h"

#include <algorithm>

namespace {
int TargetCount(const TComm_Event& event, int bits)
{
    // The count is the smallest of the event's targets, the caller's bits and 32, so the shift by
    // i stays within a 32-bit word: 8 targets with bits 16 use 8 bits.
    return std::min({static_cast<int>(event.NUM_AVAILABLE_TARGETS()), bits, 32});
}
} // namespace

SCidCodePage CidCodeDigits(quint16 cidCode)
{
    // Only the low 12 bits survive: 0x1A3 gives the digits 1, 10 and 3, and bits 15 to 12 are
    // dropped.
    return SCidCodePage{{quint32{(cidCode >> 8) & 0x0Fu}, quint32{(cidCode >> 4) & 0x0Fu}, quint32{cidCode & 0x0Fu}}};
}

quint16 CidCodeOfDigits(const SCidCodePage& digits)
{
    // This is the inverse of CidCodeDigits while each digit is below 16: 1, 10 and 3 give 256 +
    // 160 + 3 = 0x1A3.
    return static_cast<quint16>(256 * digits.digits[0] + 16 * digits.digits[1] + digits.digits[2]);
}

quint32 SiaCodeWord(const std::array<char, 2>& siaCode)
{
    // Casting through quint8 keeps a negative char from sign-extending into the high bits: 'E' and
    // 'R' give 0x4552.
    return quint32{static_cast<quint8>(siaCode[0])} << 8 | static_cast<quint8>(siaCode[1]);
}

std::array<char, 2> SiaCodeOfWord(quint32 word)
{
    return {static_cast<char>(word >> 8), static_cast<char>(word)};
}

quint32 TargetMaskOf(const TComm_Event& event, int bits)
{
    quint32 mask = 0;
    for (int i = 0; i < TargetCount(event, bits); ++i) {
        if (event.Target(i))
            mask |= quint32{1} << i;
    }
    return mask;
}

void SetTargetsFromMask(TComm_Event& event, quint32 mask, int bits)
{
    for (int i = 0; i < TargetCount(event, bits); ++i)
        event.SetTarget(i, ((mask >> i) & 1U) != 0);
}

SEventTriggersPage TriggersOf(const TComm_Event& event)
{
    const TGeneralEventMask& general = event.Trigger_Mask.General();
    return {general.WalkTest, general.Fault, general.Warning, general.Prealarm, general.Alarm};
}

void SetTriggers(TComm_Event& event, const SEventTriggersPage& triggers)
{
    TGeneralEventMask& general = event.Trigger_Mask.General();
    general.Alarm = triggers.alarm;
    general.Prealarm = triggers.prealarm;
    general.Warning = triggers.warning;
    general.Fault = triggers.fault;
    general.WalkTest = triggers.walkTest;
}
