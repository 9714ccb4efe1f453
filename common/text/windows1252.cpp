/*
 * Converts between Windows-1252 bytes and QString, one UTF-16 unit per byte. Bytes outside
 * 0x80-0x9F equal their code point. The 32 bytes inside that range go through one table, which is
 * read both ways. Decoding never fails. Encoding searches the table for any unit outside the
 * direct ranges. At the first unit with no byte it throws a QvException naming the code point and
 * its index.
 */
#include "common/text/windows1252.h"

#include "common/settings/qv_exception.h"

#include <array>

namespace {
// Code points of the bytes 0x80-0x9F; the unassigned ones keep their own value.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char16_t ByteToCodePoint(unsigned char byte)
{
    // Byte 0x81 picks table entry 1, whose value is 0x0081 itself.
    return byte >= 0x80 && byte <= 0x9F ? kHighControlRange[byte - 0x80] : char16_t{byte};
}

// The byte for a UTF-16 unit, or -1 when the code page has none (surrogates included).
int CodePointToByte(char16_t unit)
{
    // Units below 0x80 and from 0xA0 to 0xFF are their own byte: 0x41 gives 0x41.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == unit)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}
} // namespace

QString Windows1252ToText(const QByteArray& bytes)
{
    // The output has exactly one unit per input byte, so text.data() can be written sequentially.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(ByteToCodePoint(static_cast<unsigned char>(byte)));
    return text;
}

QByteArray TextToWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = CodePointToByte(text[i].unicode());
        if (byte < 0) {
            // A valid surrogate pair is joined so the message names the full code point. A lone
            // surrogate is reported as its own unit.
            const char32_t codePoint = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                                           ? QChar::surrogateToUcs4(text[i], text[i + 1])
                                           : text[i].unicode();
            // The hex is padded to at least four digits: 0x100 becomes "0100", while 0x1F525 keeps
            // its five.
            const QString hex = QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            throw QvException(QStringLiteral("The character U+%1 at position %2 cannot be held by code page Windows-1252")
                                  .arg(hex)
                                  .arg(i));
        }
        bytes[i] = static_cast<char>(byte);
    }
    return bytes;
}
