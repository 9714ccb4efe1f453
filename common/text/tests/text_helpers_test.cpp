/*
 * Checks that PadRight, PadLeft and PadRightAnsi fill up to the width with the given character,
 * never shorten a longer text, and return the text unchanged for a width of zero or less. Also
 * checks that IfThenStr picks by its condition.
 */
#include "common/text/text_helpers.h"

#include <gtest/gtest.h>

TEST(TextHelpers, PaddingFillsToTheWidthAndNeverCuts)
{
    const struct {
        const char* text;
        int width;
        const char* right;
        const char* left;
    } cases[] = {
        {"7", 3, "7  ", "  7"},
        {"", 2, "  ", "  "},
        {"abc", 3, "abc", "abc"},
        {"abcd", 3, "abcd", "abcd"},
        {"ab", 0, "ab", "ab"},
        {"ab", -1, "ab", "ab"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(PadRight(text, u' ', c.width), QString::fromLatin1(c.right)) << c.text;
        EXPECT_EQ(PadLeft(text, u' ', c.width), QString::fromLatin1(c.left)) << c.text;
        // The byte version shares the "right" column, since byte padding must match QString
        // padding.
        EXPECT_EQ(PadRightAnsi(QByteArray(c.text), ' ', c.width), QByteArray(c.right)) << c.text;
    }
}

TEST(TextHelpers, PaddingUsesTheGivenFillCharacter)
{
    EXPECT_EQ(PadRight(QStringLiteral("A"), u'X', 2), QStringLiteral("AX"));
    EXPECT_EQ(PadLeft(QStringLiteral("5"), u'0', 4), QStringLiteral("0005"));
    // The length 4 is passed explicitly because a QByteArray built from a literal would stop at
    // the first null byte.
    EXPECT_EQ(PadRightAnsi(QByteArray("AB"), '\0', 4), QByteArray("AB\0\0", 4));
}

TEST(TextHelpers, IfThenStrPicksByCondition)
{
    EXPECT_EQ(IfThenStr(true, QStringLiteral("on"), QStringLiteral("off")), QStringLiteral("on"));
    EXPECT_EQ(IfThenStr(false, QStringLiteral("on"), QStringLiteral("off")), QStringLiteral("off"));
}
