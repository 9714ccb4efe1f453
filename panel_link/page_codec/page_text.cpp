/*
 * Converts a page's text field between QString and bytes by its PageTextCode. Both
 * display-code-page codes share one encoder and differ only on reading. LcdUpToZero and both
 * system-code-page codes first cut the field at its first 0 byte with UpToZero before converting.
 */
#include "panel_link/page_codec/page_text.h"

#include "common/text/latin1.h"
#include "common/text/lcd_charset.h"

namespace {
QByteArrayView UpToZero(QByteArrayView field)
{
    const qsizetype end = field.indexOf('\0');
    // With no 0 byte the whole field is kept. For "ABC\0xx" the 0 sits at index 3, so only "ABC"
    // is converted.
    return end < 0 ? field : field.first(end);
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
    case PageTextCode::AnsiZeroFilled: {
        // The text is cut before padding, so the count passed to append is never negative. A
        // 5-byte text at width 20 gets 15 zero bytes, and a text of 20 or more bytes gets none.
        QByteArray bytes = Latin1CodePage().ConvertUnicodeToCodePage(text).left(width);
        bytes.append(width - bytes.size(), '\0');
        return bytes;
    }
    }
    // Reached only for a value outside the enum. It still returns exactly width bytes, all zero.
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
    case PageTextCode::AnsiZeroFilled:
        return Latin1CodePage().ConvertCodePageToUnicode(UpToZero(field));
    }
    return {};
}
