/*
 * Checks the link's byte stuffing: 7D, 7E and 7F are each sent as 7D followed by the byte minus
 * 0x7D, and unstuffing adds the following byte back to 0x7D.
 */
#include "panel_link/frames/plexa_byte_stuffing.h"
#include "test_support/panel_link/link_vectors_fixture.h"

#include <gtest/gtest.h>

TEST(PlexaByteStuffing, EscapesOnlyTheThreeFramingBytes)
{
    EXPECT_EQ(PlexaStuff(Hex("7C 7D 7E 7F 80 00 FF")), Hex("7C 7D 00 7D 01 7D 02 80 00 FF"));
    EXPECT_EQ(PlexaUnstuff(Hex("7C 7D 00 7D 01 7D 02 80 00 FF")), Hex("7C 7D 7E 7F 80 00 FF"));
}

TEST(PlexaByteStuffing, UnstuffingAddsTheEscapedByteModulo256)
{
    EXPECT_EQ(PlexaUnstuff(Hex("7D 05")), Hex("82"));
    EXPECT_EQ(PlexaUnstuff(Hex("7D 83")), Hex("00"));
    // A 7D with no byte after it is kept as it is.
    EXPECT_EQ(PlexaUnstuff(Hex("01 7D")), Hex("01 7D"));
}

TEST(PlexaByteStuffing, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    const QByteArray stuffed = PlexaStuff(all);
    // Exactly three of the 256 values need escaping, and each grows by one byte.
    EXPECT_EQ(stuffed.size(), 256 + 3);
    EXPECT_FALSE(stuffed.contains('\x7E'));
    EXPECT_FALSE(stuffed.contains('\x7F'));
    EXPECT_EQ(PlexaUnstuff(stuffed), all);
}
