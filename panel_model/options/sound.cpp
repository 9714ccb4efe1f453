/*
 * Maps one TSound to and from five attributes of an XML element. Writing stores the tone as its
 * ordinal and the volume and blink intensity as integers. Reading takes the volume and blink
 * intensity back as bytes. Both functions return at once on a null element.
 */
#include "panel_model/options/sound.h"

#include "common/xml/xml_attr.h"

void SoundToXmlNode(const TSound& sound, pugi::xml_node element)
{
    if (!element)
        return;
    WriteXmlAttrEnum(element, "tone", sound.Tone);
    WriteXmlAttrInt(element, "vol", sound.Volume);
    WriteXmlAttrBool(element, "blink", sound.Blink);
    WriteXmlAttrBool(element, "qikBlink", sound.BlinkAtHighFreq);
    WriteXmlAttrInt(element, "blinkIntensity", sound.BlinkIntensity);
}

void SoundFromXmlNode(TSound& sound, const pugi::xml_node& element)
{
    if (!element)
        return;
    ReadXmlAttrEnum(element, "tone", sound.Tone);
    ReadXmlAttrByte(element, "vol", sound.Volume);
    ReadXmlAttrBool(element, "blink", sound.Blink);
    ReadXmlAttrBool(element, "qikBlink", sound.BlinkAtHighFreq);
    ReadXmlAttrByte(element, "blinkIntensity", sound.BlinkIntensity);
}
