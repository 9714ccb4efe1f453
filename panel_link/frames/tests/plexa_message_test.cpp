/*
 * Checks PlexaMessage framing: 7E, then length, command, data and checksum, then 7F, with length,
 * command and checksum two bytes each. The length is four plus the data size, and the checksum
 * sums the length, command and data bytes. Stuffing covers everything between the two delimiters.
 */
#include "panel_link/frames/plexa_message.h"
#include "test_support/panel_link/link_vectors_fixture.h"

#include <gtest/gtest.h>

namespace {
using enum EplexaProtocolCmd_Type;

QByteArray Bytes(int count, char value)
{
    return QByteArray(count, value);
}
} // namespace

TEST(PlexaMessage, BuildsKnownFramesStuffedAndUnstuffed)
{
    for (const LinkVector& v : KnownLinkVectors()) {
        const PlexaMessage message(v.command, v.data);
        EXPECT_EQ(message.getRaw(true), v.stuffed) << v.name;
        EXPECT_EQ(message.getRaw(false), v.unstuffed) << v.name;
    }
}

TEST(PlexaMessage, ParsesKnownFramesStuffedAndUnstuffed)
{
    for (const LinkVector& v : KnownLinkVectors()) {
        for (const bool stuffed : {true, false}) {
            // Starting from a different command and data shows that the parse replaced both.
            PlexaMessage message(NACK, Hex("11 22"));
            ASSERT_TRUE(message.setFromRaw(stuffed ? v.stuffed : v.unstuffed, stuffed)) << v.name << message.lastError().toStdString();
            EXPECT_EQ(message.fieldPxCmd(), v.command) << v.name;
            EXPECT_EQ(message.fieldPxData(), v.data) << v.name;
            EXPECT_TRUE(message.lastError().isEmpty()) << v.name;
        }
    }
}

TEST(PlexaMessage, NewMessageHasZeroDataOfTheGivenSize)
{
    const PlexaMessage message(EEPROM_WRITE, 3);
    EXPECT_EQ(message.fieldPxData(), Bytes(3, 0));
    EXPECT_EQ(message.fieldPxLength(), 7);
    // Zero data adds nothing, so the checksum is the length plus the command value.
    EXPECT_EQ(message.checksum(), 7 + 12);
}

TEST(PlexaMessage, EscapesLengthAndChecksumBytesLikeData)
{
    // 121 data bytes make the length field 0x007D.
    const PlexaMessage message(PC_TO_PANEL, Bytes(121, 0));
    // Stuffed, the length's low byte 7D goes out as 7D 00; unstuffed, it stays raw.
    EXPECT_EQ(message.getRaw(true).left(4), Hex("7E 00 7D 00"));
    EXPECT_EQ(message.getRaw(false).left(3), Hex("7E 00 7D"));
    PlexaMessage parsed(POLL_RQST, 0);
    ASSERT_TRUE(parsed.setFromRaw(message.getRaw(true), true));
    EXPECT_EQ(parsed.fieldPxData(), Bytes(121, 0));


    // Command 0x007A with no data makes the checksum 0x007E.
    const PlexaMessage closing(static_cast<EplexaProtocolCmd_Type>(0x7A), 0);
    // The checksum's low byte 7E goes out escaped as 7D 01.
    EXPECT_EQ(closing.getRaw(true), Hex("7E 00 04 00 7A 00 7D 01 7F"));
}

TEST(PlexaMessage, ReportsEveryParseFailureWithItsText)
{
    struct Case {
        const char* frame;
        bool stuffed;
        const char* error;
    };
    // The smallest frame is eight bytes: two delimiters around length, command and checksum. A
    // checksum error quotes the received and expected sums and the unstuffed body, so 7D 01 shows
    // as 7E. With length 05 but no data byte, the sum still agrees and the length check fails.
    const Case cases[] = {
        {"7E 00 04 00 00 00 7F", true, "Wrong Size"},
        {"7E", false, "Wrong Size"},
        {"", false, "Wrong Size"},
        {"7E 00 04 00 00 00 04 7E", true, "Framing Error"},
        {"7F 00 04 00 00 00 04 7F", false, "Framing Error"},
        // Escapes shrink the body to 4 bytes whose checksum and length both agree.
        {"7E 7D 83 02 7D 83 02 7F", true, "Wrong Size"},
        {"7E 7D 7D 7D 7D 7D 7D 7F", true, "Wrong Size"},
        {"7E 00 04 00 00 00 05 7F", false, "Wrong PLexa Checksum:\r\n Rx=0005 Exp=0004\r\n[00 04 00 00 00 05]"},
        {"7E 00 05 00 03 7D 01 00 87 7F", true, "Wrong PLexa Checksum:\r\n Rx=0087 Exp=0086\r\n[00 05 00 03 7E 00 87]"},
        {"7E 00 05 00 00 00 05 7F", false, "Wrong Length"},
        // A stuffed frame read as unstuffed keeps its escape: the sum agrees, the length not.
        {"7E 00 05 00 03 7D 01 00 86 7F", false, "Wrong Length"},
    };
    for (const Case& c : cases) {
        PlexaMessage message(POLL_RQST, 0);
        EXPECT_FALSE(message.setFromRaw(Hex(c.frame), c.stuffed)) << c.frame;
        EXPECT_EQ(message.lastError(), QString::fromLatin1(c.error)) << c.frame;
    }
}

TEST(PlexaMessage, FailedParseKeepsCommandDataAndOlderErrorStaysAfterSuccess)
{
    PlexaMessage message(EEPROM_WRITE, Hex("01 02 03"));
    // After the checksum failure, the command and data given at construction are still in place.
    EXPECT_FALSE(message.setFromRaw(Hex("7E 00 04 00 00 00 05 7F"), true));
    EXPECT_EQ(message.fieldPxCmd(), EEPROM_WRITE);
    EXPECT_EQ(message.fieldPxData(), Hex("01 02 03"));
    const QString checksumError = message.lastError();
    EXPECT_TRUE(checksumError.startsWith(QStringLiteral("Wrong PLexa Checksum:")));

    EXPECT_TRUE(message.setFromRaw(KnownLinkVector("error reply 0x18").stuffed, true));
    EXPECT_EQ(message.fieldPxCmd(), PANEL_TO_PC);
    // A successful parse does not clear lastError.
    EXPECT_EQ(message.lastError(), checksumError);

    // Without the closing 7F the frame is only seven bytes, so it fails with Wrong Size, and the
    // data from the last good parse remains.
    EXPECT_FALSE(message.setFromRaw(Hex("7E 00 04 00 00 00 04"), true));
    EXPECT_EQ(message.fieldPxData(), Hex("BE 5A 18"));
    EXPECT_EQ(message.lastError(), QStringLiteral("Wrong Size"));
}

TEST(PlexaMessage, UnstuffingTakesAnyEscapedByteAndKeepsTrailingEscape)
{
    // 7D 05 gives 0x82; the body's last byte 7D before the checksum is read as is.
    PlexaMessage message(POLL_RQST, 0);
    // 7D 05 is 0x7D + 5 = 0x82, and the checksum is 05 + 08 + 82 = 0x8F.
    ASSERT_TRUE(message.setFromRaw(Hex("7E 00 05 00 08 7D 05 00 8F 7F"), true)) << message.lastError().toStdString();
    EXPECT_EQ(message.fieldPxData(), Hex("82"));

    // Command 0x0079 makes the checksum 0x007D, sent here unescaped as the body's last byte.
    ASSERT_TRUE(message.setFromRaw(Hex("7E 00 04 00 79 00 7D 7F"), true)) << message.lastError().toStdString();
    EXPECT_EQ(message.fieldPxCmd(), static_cast<EplexaProtocolCmd_Type>(0x79));
    EXPECT_TRUE(message.fieldPxData().isEmpty());
}

TEST(PlexaMessage, HexTextIsTheStuffedFrameInUpperCase)
{
    EXPECT_EQ(PlexaMessage(POLL_RQST, 0).toHexString(), QStringLiteral("7E 00 04 00 00 00 04 7F"));
    // The data byte 7E appears as 7D 01, and the checksum is 05 + 03 + 7E = 0x86.
    EXPECT_EQ(PlexaMessage(PANEL_TO_PC, Hex("7E")).toHexString(), QStringLiteral("7E 00 05 00 03 7D 01 00 86 7F"));
}
