#pragma once
// One sounder and beacon setting: the tone, the volume (an index into the device's volume
// table) and how the beacon blinks. Held by the output devices and by the panel options.
#include "panel_model/enumerations/panel_types.h"

#include <cstdint>
#include <pugixml.hpp>

struct TSound {
    ESonavireTone_Type Tone = ESonavireTone_Type::stNONE;
    std::uint8_t Volume = 0;
    bool Blink = false;
    bool BlinkAtHighFreq = false;
    std::uint8_t BlinkIntensity = 0;

    friend bool operator==(const TSound&, const TSound&) = default;
};

// Writes "tone" (ordinal), "vol", "blink", "qikBlink" and "blinkIntensity" on the element;
// a null element is left alone.
void SoundToXmlNode(const TSound& sound, pugi::xml_node element);
// Reads the same attributes, each only when present; a null element reads nothing.
void SoundFromXmlNode(TSound& sound, const pugi::xml_node& element);
