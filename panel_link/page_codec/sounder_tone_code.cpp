/*
 * Translates a sounder tone to and from the code the panel stores for it, choosing the numbering
 * by device model through GroupOf. Group A's code is the tone's ordinal minus one, over the span
 * from the 7 Hz sweep to the conventional bell. Group B's code is the tone's index in
 * kGroupBTones. Models outside both groups, and tones or codes a group lacks, map to 0 or to
 * stDUTCH_SLOW_WHOOP.
 */
#include "panel_link/page_codec/sounder_tone_code.h"

#include <algorithm>
#include <array>

namespace {
using enum ELoopDevice_Type;
using enum ESonavireTone_Type;

enum class ToneGroup { A, B, None };

ToneGroup GroupOf(ELoopDevice_Type deviceType)
{
    switch (deviceType) {
    case dtVRGE3nn:
    case dtVRNO3nn:
    case dtVRTG322:
    case dtVRTG397:
    case dtQV112Fn:
    case dtQV112UEn:
    case dtQV112UOn:
    case dtQV117UOD:
        return ToneGroup::A;
    case dtVRGT5k:
    case dtVRNO5k:
    case dtVRTG5k:
    case dtQV112FG:
    case dtQV112UEG:
    case dtQV112UOG:
    case dtQV116UOG:
        return ToneGroup::B;
    default:
        return ToneGroup::None;
    }
}

// Group B: code c is the tone at position c; the temporal-3 and 850 Hz tones have no code.
constexpr std::array kGroupBTones{stDUTCH_SLOW_WHOOP, st7HZ_FAST_SWEEP, stBS_1HZ_SWEEP,    st2TONE,
                                  stTEMPORAL_4,       stAUSTRALIAN_SOUND, stMARCH_TIME_BEEP, stCONTINUOUS_970,
                                  stDIN_1HZ_SWEEP,    stBANSHEE_LF_FUZZER, st3HZ_BANSHEE_FAST_SWEEP,
                                  st9HZ_BANSHEE_FAST_SWEEP, stALTERNATING, stYODALARM, stCONVENTIONAL_BELL};

constexpr quint8 kFirstGroupATone = EnumOrdinal(st7HZ_FAST_SWEEP);
constexpr quint8 kLastGroupATone = EnumOrdinal(stCONVENTIONAL_BELL);
} // namespace

quint8 ToneToPanelCode(ELoopDevice_Type deviceType, ESonavireTone_Type tone)
{
    switch (GroupOf(deviceType)) {
    case ToneGroup::A: {
        const quint8 t = EnumOrdinal(tone);
        // Tones outside the span, stDUTCH_SLOW_WHOOP among them, get 0. By the test,
        // st7HZ_FAST_SWEEP gives 1 and stCONVENTIONAL_BELL gives 15.
        return t >= kFirstGroupATone && t <= kLastGroupATone ? static_cast<quint8>(t - 1) : 0;
    }
    case ToneGroup::B: {
        const auto* found = std::find(kGroupBTones.begin(), kGroupBTones.end(), tone);
        // stTEMPORAL_3 and stCONTINUOUS_850 are not in the table and fall back to 0, the same code
        // as stDUTCH_SLOW_WHOOP. Decoding therefore returns the whip for them.
        return found == kGroupBTones.end() ? 0 : static_cast<quint8>(found - kGroupBTones.begin());
    }
    case ToneGroup::None:
        break;
    }
    return 0;
}

ESonavireTone_Type PanelCodeToTone(ELoopDevice_Type deviceType, quint8 code)
{
    switch (GroupOf(deviceType)) {
    case ToneGroup::A:
        // This is the encoder's inverse: codes 1 to 15 get one added back, while code 0 and codes
        // above 15 give stDUTCH_SLOW_WHOOP.
        return code >= kFirstGroupATone - 1 && code <= kLastGroupATone - 1 ? static_cast<ESonavireTone_Type>(code + 1)
                                                                           : stDUTCH_SLOW_WHOOP;
    case ToneGroup::B:
        // The table has 15 entries, so codes 0 to 14 index it and 15 and up give the default.
        return code < kGroupBTones.size() ? kGroupBTones[code] : stDUTCH_SLOW_WHOOP;
    case ToneGroup::None:
        break;
    }
    return stDUTCH_SLOW_WHOOP;
}
