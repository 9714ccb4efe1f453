/*
 * Builds 256-bit character sets and tests keys against them. FilterHexKey upper-cases the key
 * first, so lower-case hex digits pass as their capitals.
 */
#include "common/text/key_filters.h"

namespace {
// Bell, backspace, line feed and carriage return pass every hex field.
const AnsiCharSet kHexKeys = CharSetOf("\a\b\n\r") | CharRange('0', '9') | CharRange('A', 'F');
} // namespace

AnsiCharSet CharSetOf(std::string_view chars)
{
    AnsiCharSet set;
    for (const char c : chars) {
        set.set(static_cast<unsigned char>(c));
    }
    return set;
}

AnsiCharSet CharRange(unsigned char first, unsigned char last)
{
    AnsiCharSet set;
    // The counter is an unsigned int, so a range ending at 255 stops instead of wrapping back to 0
    // and looping forever.
    for (unsigned c = first; c <= last; ++c) {
        set.set(c);
    }
    return set;
}

bool FilterHexKey(QChar& key)
{
    key = key.toUpper();
    return FilterKey(key, kHexKeys, QChar(0));
}

bool FilterKey(QChar& key, const AnsiCharSet& allowed, QChar replacement)
{
    // The size check comes first, so std::bitset::test, which throws on an index past 255, is
    // never reached with a larger unit.
    if (key.unicode() < allowed.size() && allowed.test(key.unicode())) {
        return true;
    }
    key = replacement;
    return false;
}
