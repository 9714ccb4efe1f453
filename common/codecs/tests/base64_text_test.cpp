/*
 * Tests the unpadded Base64 codec: encoding never writes '=', decoding accepts text with or
 * without fill and stops at the first character outside the standard alphabet, and every length up
 * to 260 round-trips and agrees with Qt's decoder.
 */
#include "common/codecs/base64_text.h"

#include <gtest/gtest.h>

TEST(Base64Text, EncodesWithoutFillCharacters)
{
    const struct {
        QByteArray data;
        QByteArray text;
    } cases[] = {
        {QByteArray(), ""},
        {QByteArray(1, '\0'), "AA"},
        {"a", "YQ"},
        {"ab", "YWI"},
        {"abc", "YWJj"},
        {QByteArray("\xFB\xFF\xBF", 3), "+/+/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64EncodeStr(c.data), c.text) << c.data.toHex().constData();
    }
}

TEST(Base64Text, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet)
{
    // "YW Jj" decodes only "YW" to "a" because the blank ends reading; a lone "Y" carries six
    // bits, too few for a byte.
    const struct {
        QByteArray text;
        QByteArray data;
    } cases[] = {
        {"YWJj", "abc"},
        {"YWI=", "ab"},
        {"YWI", "ab"},
        {"YQ==", "a"},
        {"YQ", "a"},
        {"Y", ""},
        {"YWJj\r\nYWJj", "abc"},
        {"YW Jj", "a"},
        {"=YWJj", ""},
        {"YWJj-_", "abc"},
        {"+/+/", QByteArray("\xFB\xFF\xBF", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64DecodeStr(c.text), c.data) << c.text.constData();
    }
}

TEST(Base64Text, RoundTripsEveryByteValueAndAgreesWithStandardBase64)
{
    for (int size = 0; size <= 260; ++size) {
        QByteArray data(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i) {
            data[i] = static_cast<char>((i * 151 + size) & 0xFF);
        }
        const QByteArray text = Base64EncodeStr(data);
        // Unpadded length is ceil(8n/6): 1 byte gives (8+5)/6 = 2 characters, and 3 bytes give 4.
        EXPECT_EQ(text.size(), (8 * size + 5) / 6);
        EXPECT_FALSE(text.contains('='));
        EXPECT_EQ(Base64DecodeStr(text), data) << size;
        EXPECT_EQ(QByteArray::fromBase64(text), data) << size;
    }
}
