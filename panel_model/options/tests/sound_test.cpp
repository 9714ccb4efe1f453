/*
 * Tests TSound's XML functions: all five attributes written and read back equal, a partial element
 * changing only the fields it carries, and null elements doing nothing.
 */
#include "panel_model/options/sound.h"

#include <gtest/gtest.h>

TEST(Sound, WritesItsAttributesAndReadsThemBack)
{
    const TSound sound{ESonavireTone_Type::stAUSTRALIAN_SOUND, 3, true, false, 200};
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("snd");
    SoundToXmlNode(sound, element);
    // The tone is written as its ordinal, not as a name.
    EXPECT_STREQ(element.attribute("tone").value(), "17");
    EXPECT_STREQ(element.attribute("vol").value(), "3");
    EXPECT_STREQ(element.attribute("blink").value(), "true");
    EXPECT_STREQ(element.attribute("qikBlink").value(), "false");
    EXPECT_STREQ(element.attribute("blinkIntensity").value(), "200");
    TSound read;
    SoundFromXmlNode(read, element);
    // The defaulted operator== compares all five fields.
    EXPECT_EQ(read, sound);
}

TEST(Sound, AbsentAttributesAndNullElementLeaveTheSetting)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("snd");
    element.append_attribute("vol") = "2";
    TSound sound{ESonavireTone_Type::st2TONE, 1, true, true, 9};
    SoundFromXmlNode(sound, element);
    // Only "vol" was present, so only Volume changed.
    EXPECT_EQ(sound, (TSound{ESonavireTone_Type::st2TONE, 2, true, true, 9}));
    SoundFromXmlNode(sound, pugi::xml_node());
    SoundToXmlNode(sound, pugi::xml_node());
    EXPECT_EQ(sound.Volume, 2);
}
