/*
 * Tests the hex helpers: the blank-separated upper-case byte dump, and HexTextToInt's
 * case-insensitive parse, which keeps only the first eight characters, wraps into a signed 32-bit
 * value and stops at the first non-hex character.
 */
#include "common/codecs/hex_text.h"

#include <gtest/gtest.h>

TEST(HexText, BytesToHexTextWritesUpperCaseDigitsSeparatedByBlanks)
{
    EXPECT_EQ(BytesToHexText(QByteArray("\x01\xA2\xFF", 3)), QStringLiteral("01 A2 FF"));
    EXPECT_EQ(BytesToHexText(QByteArray("\x00\x0F", 2)), QStringLiteral("00 0F"));
    EXPECT_EQ(BytesToHexText(QByteArray("\x7F", 1)), QStringLiteral("7F"));
    EXPECT_EQ(BytesToHexText(QByteArray()), QString());
}

TEST(HexText, HexTextToIntReadsAtMostEightDigitsInEitherCase)
{
    // "3AA" is 3·256 + 10·16 + 10 = 938; "123456789" loses its ninth digit; "FFFFFFFF" wraps to
    // -1.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"", 0},
        {"3AA", 938},
        {"11a", 282},
        {"abcdef", 0xABCDEF},
        {"7FFFFFFF", 0x7FFFFFFF},
        {"FFFFFFFF", -1},
        {"80000000", INT32_MIN},
        {"123456789", 0x12345678},
        {"0000000FF", 0x0F},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexTextToInt(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(HexText, HexTextToIntStopsAtTheFirstNonHexCharacter)
{
    EXPECT_EQ(HexTextToInt(QStringLiteral("1G2")), 1);
    // A leading blank stops reading at once, which gives 0.
    EXPECT_EQ(HexTextToInt(QStringLiteral(" 12")), 0);
}
