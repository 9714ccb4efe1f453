#pragma once
// One sounder setting in one byte, as the options pages and the sounders' device pages carry
// it: the panel's tone code in the low bits, the volume, the blink intensity's high bit, fast
// blinking and bit 7 (blinking, or on the options pages a blink intensity above 0). The sounder
// models pack the tone and volume three ways.
#include "panel_link/page_codec/page_field.h"

struct SSoundBytePage {
    quint32 toneCode = 0;
    quint32 volume = 0;
    bool intensityHigh = false;
    bool blinkAtHighFreq = false;
    bool bit7 = false;

    friend bool operator==(const SSoundBytePage&, const SSoundBytePage&) = default;
};

// Group-A sounders (and the Sonavire sounds of the options): tone code in bits 0-4, bit 5 the
// volume not 0.
inline constexpr std::array kToneAndVolumeBitLayout{
    BitsField<&SSoundBytePage::toneCode>(0, 0, 5),
    BitsField<&SSoundBytePage::volume>(0, 5, 1),
    BitsField<&SSoundBytePage::blinkAtHighFreq>(0, 6),
    BitsField<&SSoundBytePage::bit7>(0, 7),
};
// Group-B sounders (and the AV-base sounds): tone code in bits 0-3, the volume in bits 4-5.
inline constexpr std::array kToneAndVolumeLayout{
    BitsField<&SSoundBytePage::toneCode>(0, 0, 4),
    BitsField<&SSoundBytePage::volume>(0, 4, 2),
    BitsField<&SSoundBytePage::blinkAtHighFreq>(0, 6),
    BitsField<&SSoundBytePage::bit7>(0, 7),
};
// The sounder-beacons: tone code in bits 0-3, bit 4 the volume, bit 5 a blink intensity of 2.
inline constexpr std::array kToneVolumeIntensityLayout{
    BitsField<&SSoundBytePage::toneCode>(0, 0, 4),
    BitsField<&SSoundBytePage::volume>(0, 4, 1),
    BitsField<&SSoundBytePage::intensityHigh>(0, 5),
    BitsField<&SSoundBytePage::blinkAtHighFreq>(0, 6),
    BitsField<&SSoundBytePage::bit7>(0, 7),
};
static_assert(FieldsFit(kToneAndVolumeBitLayout, 1) && FieldsFit(kToneAndVolumeLayout, 1)
              && FieldsFit(kToneVolumeIntensityLayout, 1));

inline constexpr int kSoundsPerOptionsGroup = 3;
