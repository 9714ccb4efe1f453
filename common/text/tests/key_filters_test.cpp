/*
 * Checks the key filters. Each filter rewrites a typed character in place and returns whether it
 * was accepted. FilterHexKey upper-cases hex digits and clears anything else to 0. FilterKey tests
 * a key against an AnsiCharSet built from CharRange or CharSetOf, and replaces a refused key with
 * the given character.
 */
#include "common/text/key_filters.h"

#include <gtest/gtest.h>

TEST(KeyFilters, FilterHexKeyUpperCasesHexDigitsAndSwallowsTheRest)
{
    // Control codes 7, 8, 10 and 13 pass unchanged. Tab (9), other letters, the blank and
    // non-ASCII characters are refused and become 0.
    const struct {
        char16_t key;
        bool accepted;
        char16_t after;
    } cases[] = {
        {u'0', true, u'0'}, {u'9', true, u'9'}, {u'a', true, u'A'}, {u'f', true, u'F'},
        {u'F', true, u'F'}, {7, true, 7},       {8, true, 8},       {10, true, 10},
        {13, true, 13},     {u'g', false, 0},   {u'G', false, 0},   {u' ', false, 0},
        {9, false, 0},      {u'\u00E4', false, 0},
    };
    for (const auto& c : cases) {
        QChar key(c.key);
        EXPECT_EQ(FilterHexKey(key), c.accepted) << int(c.key);
        EXPECT_EQ(key, QChar(c.after)) << int(c.key);
    }
}

TEST(KeyFilters, FilterKeyReplacesKeysOutsideTheSet)
{
    // The SIA field: control characters 8 to 13, digits and A-Z; anything else becomes 'X'.
    const AnsiCharSet sia = CharRange(8, 13) | CharRange('0', '9') | CharRange('A', 'Z');
    const struct {
        char16_t key;
        bool accepted;
        char16_t after;
    } cases[] = {
        {u'B', true, u'B'}, {u'5', true, u'5'}, {8, true, 8},           {13, true, 13},
        {u'b', false, u'X'}, {14, false, u'X'},
        {u'\u0141', false, u'X'}, // above 255, although its low byte is 'A'
    };
    for (const auto& c : cases) {
        QChar key(c.key);
        EXPECT_EQ(FilterKey(key, sia, u'X'), c.accepted) << int(c.key);
        EXPECT_EQ(key, QChar(c.after)) << int(c.key);
    }
}

TEST(KeyFilters, CharSetOfHoldsExactlyTheGivenCharacters)
{
    // The byte 0xE9 in the set must match the character U+00E9: set members stand for code points
    // 0 to 255.
    const AnsiCharSet set = CharSetOf("ab\xE9");
    EXPECT_EQ(set.count(), 3U);
    QChar accented(u'\u00E9');
    EXPECT_TRUE(FilterKey(accented, set, QChar(0)));
}
