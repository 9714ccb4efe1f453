/*
 * Tests strict decimal parsing into a 32-bit integer: an optional sign followed by ASCII digits
 * only, values within the int32 range, and std::nullopt for anything else, including empty text,
 * blanks, hex or fraction forms, non-ASCII digits and overflow of any length.
 */
#include "common/codecs/decimal_text.h"

#include <QString>
#include <limits>
#include <gtest/gtest.h>

TEST(ParseDecimalInt32, AcceptsOnlySignAndDigitsWithinRange)
{
    const std::pair<const char*, std::optional<std::int32_t>> kCases[] = {
        {"0", 0},
        {"+12", 12},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},  // a full-width digit one
    };
    for (const auto& [text, value] : kCases)
        EXPECT_EQ(ParseDecimalInt32(QString::fromUtf8(text)), value) << text;
}
