/*
 * Converts between bytes or integers and hex text: digit lookup, a blank-separated upper-case byte
 * dump, and a parse of up to eight digits into a 32-bit value.
 */
#include "common/codecs/hex_text.h"

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    return -1;
}

QString BytesToHexText(const QByteArray& data)
{
    return QString::fromLatin1(data.toHex(' ').toUpper());
}

std::int32_t HexTextToInt(const QString& text)
{
    constexpr qsizetype kMaxDigits = 8;
    std::uint32_t value = 0;
    for (const QChar c : QStringView(text).left(kMaxDigits)) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            break;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // Accumulating unsigned lets eight digits wrap without signed overflow; the final cast turns
    // FFFFFFFF into -1.
    return static_cast<std::int32_t>(value);
}
