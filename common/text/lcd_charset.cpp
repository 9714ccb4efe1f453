/*
 * Builds the display's table from the plain page in a fixed order: first the five missing ASCII
 * codes, then the 0x7F glyph, then the upper half from kUpperHalf, and last the aliases from entry
 * 256 on. LcdCodePage builds this page once, and AsAppearsOnLcd converts through it to show what
 * the display would print.
 */
#include "common/text/lcd_charset.h"

#include <iterator>

namespace {
constexpr int kCodePageId = 9999;  // a private character set: no Windows number
constexpr int kCharsetId = 9999;

// What the codes 0xA0 to 0xFF read as, row by row; '?' marks a code that reads as a question mark.
constexpr char16_t kUpperHalf[] =
    u"БГЁЖЗИЙЛПУФЧШЪЫЭ"
    u"ЮЯбвгёжзийклмнпт"
    u"чшъыьэюя«»??№¿ƒ£"
    u"???‼?????↑↓????•"
    u"ДЦЩдфцщ?????ĳ???"
    u"¼⅓½¾???????????█";
// The strings must hold exactly one character for each code from 0xA0 to 0xFF, or the indexing
// below would shift.
static_assert(std::size(kUpperHalf) - 1 == 0x60);

struct Alias {
    quint8 code;
    const char16_t* characters;
};

// Further characters written as an existing code, in table order.
constexpr Alias kAliases[] = {
    {0x41, u"ÀÁÂÃÄÅÆĄĂА"},
    {0x42, u"В"},
    {0x43, u"ĆČС"},
    {0x44, u"ÐĐĎ"},
    {0x45, u"ÈÉÊËĘĚЕ"},
    {0x48, u"Н"},
    {0x49, u"ÌÍÎÏІЇ"},
    {0x4A, u"Ј"},
    {0x4B, u"КЌ"},
    {0x4C, u"ĽĹŁ"},
    {0x4D, u"М"},
    {0x4E, u"ÑŃŇ"},
    {0x4F, u"ÒÓÔÕÖØŐО"},
    {0x50, u"Р"},
    {0x52, u"ŔŘ"},
    {0x53, u"ŠŚŞЅ"},
    {0x54, u"ŤŢТ"},
    {0x55, u"ÙÚÛÜŮŰ"},
    {0x58, u"Х"},
    {0x59, u"ÝŸ"},
    {0x5A, u"ŽŹŻ"},
    {0x61, u"àáâãäåæąăа"},
    {0x62, u"Ь"},
    {0x63, u"ćčçс"},
    {0x64, u"ďđ"},
    {0x65, u"èéêëęěе"},
    {0x69, u"ìíîïії"},
    {0x6A, u"ј"},
    {0x6C, u"ľĺł"},
    {0x6E, u"ñńň"},
    {0x6F, u"òóôõöøőо"},
    {0x70, u"р"},
    {0x72, u"ŕř"},
    {0x73, u"šśşѕ"},
    {0x74, u"ťţ"},
    {0x75, u"ùúûüůű"},
    {0x78, u"×х"},
    {0x79, u"ýÿуЎў"},
    {0x7A, u"žźż"},
    {0xA1, u"Ѓ"},
    {0xB4, u"ѓ"},
    {0xBA, u"ќ"},
    {0xEB, u"Ç"},
};
} // namespace

LcdCharset::LcdCharset() : TCodePage(kCodePageId, kCharsetId, DisplayTable()) {}

TCodePage::Table LcdCharset::DisplayTable()
{
    Table table = PlainTable();
    // The display has no '\', '{', '|', '}' or '~': their codes read as '?' and show its own signs.
    for (const int code : {0x5C, 0x7B, 0x7C, 0x7D, 0x7E}) {
        // Once these codes read as '?', the characters '\', '{', '|', '}' and '~' have no entry
        // left. '?' still converts to 0x3F, the lowest code that holds it.
        SetEntry(table, code, u'?', static_cast<quint8>(code));
        SetGlyph(table, code, DotMatrixGlyph(static_cast<char16_t>(kDisplaySignBase + code)));
    }
    // The plain page gives 0x7F no glyph; the display shows one there.
    SetGlyph(table, 0x7F, DotMatrixGlyph(0x7F));
    for (int code = 0x80; code <= 0xFF; ++code) {
        const char16_t character = code < 0xA0 ? u'?' : kUpperHalf[code - 0xA0];
        SetEntry(table, code, character, static_cast<quint8>(code));
        // Upper-half codes that read as '?' get an empty glyph and show blank in previews.
        SetGlyph(table, code, character == u'?' ? Glyph{} : DotMatrixGlyph(character));
    }
    int index = kFirstAlias;
    for (const Alias& alias : kAliases) {
        for (const char16_t* c = alias.characters; *c != 0; ++c) {
            // Aliases only add characters to an existing code, and their entries carry no glyph.
            // For example, "Привет" writes as 0xA8 0x70 0xB8 0xB3 0x65 0xBF, with р and е taking
            // the Latin codes.
            SetEntry(table, index++, *c, alias.code);
        }
    }
    return table;
}

QString LcdCharset::AsAppearsOnLcd(QStringView text) const
{
    return ConvertCodePageToUnicode(ConvertUnicodeToCodePage(text));
}

QChar LcdCharset::AsAppearsOnLcd(QChar character) const
{
    const std::optional<quint8> code = LookupCode(character);
    // 'Ç' is an alias of 0xEB, which reads as '?', so it previews as '?'. A character with no
    // entry previews as a blank.
    return code ? CodeToChar(*code) : QChar(u' ');
}

const LcdCharset& LcdCodePage()
{
    static const LcdCharset codePage;
    return codePage;
}
