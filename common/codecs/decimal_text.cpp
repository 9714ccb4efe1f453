/*
 * Parses an optionally signed decimal string into a 32-bit integer, or nothing.
 */
#include "common/codecs/decimal_text.h"

#include <limits>

std::optional<std::int32_t> ParseDecimalInt32(QStringView text)
{
    qsizetype pos = 0;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+'))
        ++pos;
    // Empty text, or a sign alone, is not a number.
    if (pos == text.size())
        return std::nullopt;
    // Accumulate as a negative magnitude so that the lowest value fits too.
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Each digit is subtracted, and the bound is checked after each one, so long inputs stop
        // early. "-2147483648" fits, while "2147483648" passes here but fails the check after
        // negation.
        value = value * 10 - (c - u'0');
        if (value < kLowest)
            return std::nullopt;
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}
