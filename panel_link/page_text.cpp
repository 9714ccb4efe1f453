/*
 * Converts strings to and from fixed-width page fields under four codes: LCD code page, LCD read
 * up to the first zero, Latin-1 ("Ansi") and low byte. Both LCD codes encode the same way and
 * differ only in decoding. The Ansi and low-byte codes both decode as Latin-1 up to the first zero
 * byte.
 */
#include "panel_link/page_text.h"

#include "common/latin1.h"
#include "common/lcd_charset.h"

namespace {
QByteArrayView UpToZero(QByteArrayView field)
{
    // When there is no zero byte, indexOf gives -1 and the whole field is used.
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.first(end);
}

QByteArray LowBytes(const QString& text, int width)
{
    // Starts all zero, so short text is zero-padded and long text is cut at width: "AB" at width 4
    // gives 41 42 00 00.
    QByteArray bytes(width, '\0');
    for (int i = 0; i < width && i < text.size(); ++i)
        bytes[i] = static_cast<char>(text[i].unicode() & 0xFF);
    return bytes;
}
} // namespace

QByteArray EncodePageText(PageTextCode code, const QString& text, int width)
{
    switch (code) {
    case PageTextCode::Lcd:
    case PageTextCode::LcdUpToZero:
        return LcdCodePage().ConvertUnicodeToCodePageArray(text, width);
    case PageTextCode::Ansi:
        return Latin1CodePage().ConvertUnicodeToCodePageArray(text, width);
    case PageTextCode::LowByte:
        return LowBytes(text, width);
    }
    // A code outside the switch yields a field of zeros of the requested width.
    return QByteArray(width, '\0');
}

QString DecodePageText(PageTextCode code, QByteArrayView field)
{
    switch (code) {
    case PageTextCode::Lcd:
        return LcdCodePage().ConvertCodePageArrayToUnicode(field);
    case PageTextCode::LcdUpToZero:
        return LcdCodePage().ConvertCodePageToUnicode(UpToZero(field));
    case PageTextCode::Ansi:
    case PageTextCode::LowByte:
        return Latin1CodePage().ConvertCodePageToUnicode(UpToZero(field));
    }
    return {};
}
