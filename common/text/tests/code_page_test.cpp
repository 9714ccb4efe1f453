/*
 * Checks the code pages against tables written out apart from the code under test.
 * kDisplayUpperHalf and DisplayCharacterOf give what each display code reads as, kDisplayAliases
 * gives the extra characters for each code, and Python's cp1252 codec gives the Windows-1252
 * reference. The tests cover both directions of conversion, blanks for characters without a code,
 * fixed-width fields, glyphs, and conversion from one page to another. All tests use the shared
 * instances from LcdCodePage and Latin1CodePage except the plain-page test, which builds its own.
 */
#include "common/text/code_page.h"
#include "common/text/latin1.h"
#include "common/text/lcd_charset.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
// The display's character table as its documentation gives it. Codes 0x00 to 0x7F read as
// ASCII except 0x5C and 0x7B to 0x7E; every code of the upper half not listed here reads as '?'.
const std::map<int, char16_t> kDisplayUpperHalf = {
    {0xA0, 0x0411}, {0xA1, 0x0413}, {0xA2, 0x0401}, {0xA3, 0x0416}, {0xA4, 0x0417}, {0xA5, 0x0418},
    {0xA6, 0x0419}, {0xA7, 0x041B}, {0xA8, 0x041F}, {0xA9, 0x0423}, {0xAA, 0x0424}, {0xAB, 0x0427},
    {0xAC, 0x0428}, {0xAD, 0x042A}, {0xAE, 0x042B}, {0xAF, 0x042D}, {0xB0, 0x042E}, {0xB1, 0x042F},
    {0xB2, 0x0431}, {0xB3, 0x0432}, {0xB4, 0x0433}, {0xB5, 0x0451}, {0xB6, 0x0436}, {0xB7, 0x0437},
    {0xB8, 0x0438}, {0xB9, 0x0439}, {0xBA, 0x043A}, {0xBB, 0x043B}, {0xBC, 0x043C}, {0xBD, 0x043D},
    {0xBE, 0x043F}, {0xBF, 0x0442}, {0xC0, 0x0447}, {0xC1, 0x0448}, {0xC2, 0x044A}, {0xC3, 0x044B},
    {0xC4, 0x044C}, {0xC5, 0x044D}, {0xC6, 0x044E}, {0xC7, 0x044F}, {0xC8, 0x00AB}, {0xC9, 0x00BB},
    {0xCC, 0x2116}, {0xCD, 0x00BF}, {0xCE, 0x0192}, {0xCF, 0x00A3}, {0xD3, 0x203C}, {0xD9, 0x2191},
    {0xDA, 0x2193}, {0xDF, 0x2022}, {0xE0, 0x0414}, {0xE1, 0x0426}, {0xE2, 0x0429}, {0xE3, 0x0434},
    {0xE4, 0x0444}, {0xE5, 0x0446}, {0xE6, 0x0449}, {0xEC, 0x0133}, {0xF0, 0x00BC}, {0xF1, 0x2153},
    {0xF2, 0x00BD}, {0xF3, 0x00BE}, {0xFF, 0x2588},
};

// Encodes the rules the map does not hold. 0x5C, 0x7B to 0x7E and 0x80 to 0x9F read as '?', the
// rest of the lower half is ASCII, and an upper-half code absent from the map reads as '?'. For
// example, 0xA3 gives U+0416 and 0xD0 gives '?'.
char16_t DisplayCharacterOf(int code)
{
    if (code == 0x5C || (code >= 0x7B && code <= 0x7E) || (code >= 0x80 && code < 0xA0)) {
        return u'?';
    }
    if (code < 0x80) {
        return static_cast<char16_t>(code);
    }
    const auto found = kDisplayUpperHalf.find(code);
    return found != kDisplayUpperHalf.end() ? found->second : u'?';
}

// The display's aliases: each text is written with the code given.
const std::pair<QString, int> kDisplayAliases[] = {
    {QStringLiteral("ÀÁÂÃÄÅÆĄĂ\u0410"), 0x41}, {QStringLiteral("\u0412"), 0x42},
    {QStringLiteral("ĆČ\u0421"), 0x43},        {QStringLiteral("ÐĐĎ"), 0x44},
    {QStringLiteral("ÈÉÊËĘĚ\u0415"), 0x45},    {QStringLiteral("\u041D"), 0x48},
    {QStringLiteral("ÌÍÎÏ\u0406\u0407"), 0x49}, {QStringLiteral("\u0408"), 0x4A},
    {QStringLiteral("\u041A\u040C"), 0x4B},    {QStringLiteral("ĽĹŁ"), 0x4C},
    {QStringLiteral("\u041C"), 0x4D},          {QStringLiteral("ÑŃŇ"), 0x4E},
    {QStringLiteral("ÒÓÔÕÖØŐ\u041E"), 0x4F},   {QStringLiteral("\u0420"), 0x50},
    {QStringLiteral("ŔŘ"), 0x52},              {QStringLiteral("ŠŚŞ\u0405"), 0x53},
    {QStringLiteral("ŤŢ\u0422"), 0x54},        {QStringLiteral("ÙÚÛÜŮŰ"), 0x55},
    {QStringLiteral("\u0425"), 0x58},          {QStringLiteral("ÝŸ"), 0x59},
    {QStringLiteral("ŽŹŻ"), 0x5A},             {QStringLiteral("àáâãäåæąă\u0430"), 0x61},
    {QStringLiteral("\u042C"), 0x62},          {QStringLiteral("ćčç\u0441"), 0x63},
    {QStringLiteral("ďđ"), 0x64},              {QStringLiteral("èéêëęě\u0435"), 0x65},
    {QStringLiteral("ìíîï\u0456\u0457"), 0x69}, {QStringLiteral("\u0458"), 0x6A},
    {QStringLiteral("ľĺł"), 0x6C},             {QStringLiteral("ñńň"), 0x6E},
    {QStringLiteral("òóôõöøő\u043E"), 0x6F},   {QStringLiteral("\u0440"), 0x70},
    {QStringLiteral("ŕř"), 0x72},              {QStringLiteral("šśş\u0455"), 0x73},
    {QStringLiteral("ťţ"), 0x74},              {QStringLiteral("ùúûüůű"), 0x75},
    {QStringLiteral("\u00D7\u0445"), 0x78},    {QStringLiteral("ýÿ\u0443\u040E\u045E"), 0x79},
    {QStringLiteral("žźż"), 0x7A},             {QStringLiteral("\u0403"), 0xA1},
    {QStringLiteral("\u0453"), 0xB4},          {QStringLiteral("\u045C"), 0xBA},
    {QStringLiteral("\u00C7"), 0xEB},
};

// Takes ints so tests can write codes above 0x7F without casts; each value is narrowed to one
// char.
QByteArray Bytes(std::initializer_list<int> codes)
{
    QByteArray bytes;
    for (const int code : codes) {
        bytes.append(static_cast<char>(code));
    }
    return bytes;
}

// Collects a glyph column by column so that whole glyphs can be compared.
Glyph GlyphOf(const TCodePage& page, int index)
{
    Glyph glyph{};
    for (int column = 0; column < 5; ++column) {
        glyph[column] = page.GetBitmapCol(index, column);
    }
    return glyph;
}
} // namespace

TEST(LcdCharset, EveryCodeReadsAsTheDisplayTableSays)
{
    const LcdCharset& lcd = LcdCodePage();
    for (int code = 0; code < 256; ++code) {
        // Converting one byte at a time checks each code separately, and std::hex prints the
        // failing code.
        EXPECT_EQ(lcd.ConvertCodePageToUnicode(Bytes({code})), QString(QChar(DisplayCharacterOf(code))))
            << std::hex << code;
    }
    EXPECT_EQ(lcd.GetCodePageId(), 9999);
    EXPECT_EQ(lcd.GetCharsetId(), 9999);
}

TEST(LcdCharset, EveryCharacterOfTheTableRoundTripsThroughItsCode)
{
    const LcdCharset& lcd = LcdCodePage();
    for (int code = 0; code < 256; ++code) {
        const QChar character(DisplayCharacterOf(code));
        // All the codes that read as '?' share one character, and that character converts only to
        // 0x3F. So among them, only 0x3F is checked in the reverse direction.
        if (character == u'?' && code != 0x3F) {
            continue;
        }
        EXPECT_TRUE(lcd.IsPresent(character)) << std::hex << code;
        EXPECT_EQ(lcd.ConvertUnicodeToCodePage(QString(character)), Bytes({code})) << std::hex << code;
        // A character with a code of its own previews as itself; aliases are checked in the next
        // test.
        EXPECT_EQ(lcd.AsAppearsOnLcd(character), character) << std::hex << code;
    }
}

TEST(LcdCharset, AliasesAreWrittenAsTheirCodes)
{
    const LcdCharset& lcd = LcdCodePage();
    qsizetype count = 0;
    for (const auto& [text, code] : kDisplayAliases) {
        // Every character of a text converts to the same code, so the expected bytes are that code
        // repeated text.size() times.
        EXPECT_EQ(lcd.ConvertUnicodeToCodePage(text), QByteArray(text.size(), static_cast<char>(code)))
            << text.toStdString();
        EXPECT_EQ(lcd.AsAppearsOnLcd(text), QString(text.size(), QChar(DisplayCharacterOf(code))));
        count += text.size();
    }
    // The count pins the size of the test's alias table. Together with the refusal count below, it
    // shows the page holds no aliases beyond these.
    EXPECT_EQ(count, 145);
}

// Every other UTF-16 unit has no code: it converts to a blank and a validation refuses it.
TEST(LcdCharset, EveryOtherCharacterIsRefusedAndBecomesABlank)
{
    // The set holds every character that some code reads as, '?' and U+0000 included, plus every
    // alias character.
    std::set<char16_t> representable;
    for (int code = 0; code < 256; ++code) {
        representable.insert(DisplayCharacterOf(code));
    }
    for (const auto& [text, code] : kDisplayAliases) {
        for (const QChar c : text) {
            representable.insert(c.unicode());
        }
    }
    const LcdCharset& lcd = LcdCodePage();
    // Entries exist for 0x80 - 5 = 123 ASCII units, 63 upper-half characters and 145 aliases, 331
    // units in all. That leaves 65205 units to be counted here.
    int refused = 0;
    // Walks all 65536 UTF-16 units. ASSERT stops at the first failure, so a broken table reports
    // one unit instead of thousands.
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const QChar character(static_cast<char16_t>(unit));
        if (representable.count(character.unicode()) != 0) {
            continue;
        }
        ++refused;
        ASSERT_FALSE(lcd.IsPresent(character)) << std::hex << unit;
        ASSERT_EQ(lcd.ConvertUnicodeToCodePage(QString(character)), QByteArray(" ")) << std::hex << unit;
        ASSERT_EQ(lcd.AsAppearsOnLcd(character), QChar(u' ')) << std::hex << unit;
    }
    // All but ASCII without its five missing characters, the 63 of the upper half and the aliases.
    EXPECT_EQ(refused, 65536 - (0x80 - 5 + 63 + 145));
}

TEST(LcdCharset, WordsAsTheDisplayWritesAndShowsThem)
{
    const LcdCharset& lcd = LcdCodePage();
    // à is an alias of 0x61, so it writes as 'a' and previews without the accent.
    EXPECT_EQ(lcd.ConvertUnicodeToCodePage(u"Città"), Bytes({0x43, 0x69, 0x74, 0x74, 0x61}));
    EXPECT_EQ(lcd.AsAppearsOnLcd(u"Città"), QStringLiteral("Citta"));
    // '\' has no entry on the display, so it becomes the blank 0x20.
    EXPECT_EQ(lcd.ConvertUnicodeToCodePage(u"a\\b"), Bytes({0x61, 0x20, 0x62}));
    EXPECT_EQ(lcd.ConvertUnicodeToCodePage(u"Привет"), Bytes({0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF}));
    EXPECT_EQ(lcd.AsAppearsOnLcd(u"Привет"), QStringLiteral("Пpивeт"));
    // Ç previews as '?' through its alias code 0xEB. '{', '}' and '~' have no entry and become
    // blanks, and x stays.
    EXPECT_EQ(lcd.AsAppearsOnLcd(u"Ça {x}~"), QStringLiteral("?a  x  "));
    EXPECT_EQ(lcd.ConvertUnicodeToCodePage(u"?"), Bytes({0x3F}));
    EXPECT_EQ(lcd.ConvertCodePageToUnicode(Bytes({0x80, 0x5C})), QStringLiteral("??"));
    EXPECT_EQ(lcd.ConvertUnicodeToCodePage(u""), QByteArray());
    EXPECT_TRUE(lcd.IsPresent(u'é'));
    // Code 0x00 reads as U+0000, so the null character counts as present.
    EXPECT_TRUE(lcd.IsPresent(QChar(0)));
    EXPECT_FALSE(lcd.IsPresent(u'\\'));
    // '€' has neither a code nor an alias on the display.
    EXPECT_FALSE(lcd.IsPresent(u'€'));
}

TEST(LcdCharset, FixedWidthFieldsAreCutOrPaddedWithBlanksAndReadWhole)
{
    const LcdCharset& lcd = LcdCodePage();
    EXPECT_EQ(lcd.ConvertUnicodeToCodePageArray(u"abc", 5), QByteArray("abc  "));
    EXPECT_EQ(lcd.ConvertUnicodeToCodePageArray(u"abcdefg", 5), QByteArray("abcde"));
    // Ж takes the upper-half code 0xA3, é takes its alias 0x65, and one blank pads the third byte.
    EXPECT_EQ(lcd.ConvertUnicodeToCodePageArray(u"Жé", 3), Bytes({0xA3, 0x65, 0x20}));
    EXPECT_EQ(lcd.ConvertUnicodeToCodePageArray(u"abc", 0), QByteArray());
    // The trailing blank and the zero byte both come back as characters; nothing is trimmed.
    EXPECT_EQ(lcd.ConvertCodePageArrayToUnicode(Bytes({'A', 'B', 0x20, 0x00})), QStringView(u"AB \0", 4).toString());
}

TEST(LcdCharset, GlyphsOfTheDisplay)
{
    const LcdCharset& lcd = LcdCodePage();
    // The first five samples are the display's own signs at codes that read as '?'. 0x7F and the
    // upper-half codes carry the glyphs of their characters, and 0xFF is the full block with all
    // seven rows set.
    const std::pair<int, Glyph> samples[] = {
        {0x5C, {0x18, 0x24, 0x7E, 0x24, 0x10}}, {0x7B, {0x1F, 0x00, 0x1F, 0x11, 0x1F}},
        {0x7C, {0x1F, 0x00, 0x1D, 0x15, 0x17}}, {0x7D, {0x1F, 0x00, 0x17, 0x15, 0x1D}},
        {0x7E, {0x08, 0x1C, 0x2A, 0x08, 0x0F}}, {0x7F, {0x38, 0x2C, 0x2E, 0x26, 0x12}},
        {0xA3, {0x77, 0x08, 0x7F, 0x08, 0x77}}, {0xD9, {0x04, 0x02, 0x7F, 0x02, 0x04}},
        {0xDA, {0x10, 0x20, 0x7F, 0x20, 0x10}}, {0xDF, {0x00, 0x00, 0x0C, 0x0C, 0x00}},
        {0xFF, {0x7F, 0x7F, 0x7F, 0x7F, 0x7F}}, {'A', {0x7E, 0x11, 0x11, 0x11, 0x7E}},
    };
    for (const auto& [code, glyph] : samples) {
        EXPECT_EQ(GlyphOf(lcd, code), glyph) << std::hex << code;
    }
    // Column 5, column -1 and index 512 lie outside the table and read as 0.
    EXPECT_EQ(lcd.GetBitmapCol(0xFF, 5), 0);
    EXPECT_EQ(lcd.GetBitmapCol(0xFF, -1), 0);
    EXPECT_EQ(lcd.GetBitmapCol(512, 0), 0);

    // Every code that reads as a character of its own shows a glyph of its own; the codes of the
    // upper half that read as '?' show nothing, and the aliases carry no glyph.
    std::map<Glyph, int> codeOfGlyph;
    // The loop starts at 0x21 because the blank and the control codes have no dots.
    for (int code = 0x21; code < 256; ++code) {
        const Glyph glyph = GlyphOf(lcd, code);
        const bool questionMark = DisplayCharacterOf(code) == u'?' && code != 0x3F;
        if (code >= 0x80 && questionMark) {
            EXPECT_EQ(glyph, Glyph{}) << std::hex << code;
            continue;
        }
        EXPECT_NE(glyph, Glyph{}) << std::hex << code;
        // emplace fails when the same glyph was seen before, which catches two codes drawn alike;
        // other->second names the earlier code.
        const auto [other, unique] = codeOfGlyph.emplace(glyph, code);
        EXPECT_TRUE(unique) << std::hex << code << " looks like " << other->second;
        for (const quint8 column : glyph) {
            // Bit 7 lies outside the seven rows, so no column may set it.
            EXPECT_EQ(column & 0x80, 0) << std::hex << code;
        }
    }
    for (int index = 256; index < 512; ++index) {
        EXPECT_EQ(GlyphOf(lcd, index), Glyph{}) << index;
    }
}

TEST(CodePage, PlainPageReadsEveryCodeAsItselfWithAsciiGlyphs)
{
    const TCodePage plain;
    EXPECT_EQ(plain.GetCodePageId(), 0);
    EXPECT_EQ(plain.GetCharsetId(), 1);
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(plain.ConvertCodePageToUnicode(Bytes({code})), QString(QChar(code)));
        EXPECT_EQ(plain.ConvertUnicodeToCodePage(QString(QChar(code))), Bytes({code}));
        // Only 0x21 to 0x7E have dots. The blank 0x20, the control codes and the upper half all
        // have empty glyphs.
        EXPECT_EQ(GlyphOf(plain, code) != Glyph{}, code > 0x20 && code < 0x7F) << std::hex << code;
    }
    // The plain page holds only U+0000 to U+00FF, so '€' converts to a blank.
    EXPECT_EQ(plain.ConvertUnicodeToCodePage(u"€"), QByteArray(" "));
    const std::pair<char, Glyph> samples[] = {
        {'!', {0x00, 0x00, 0x4F, 0x00, 0x00}}, {'"', {0x00, 0x07, 0x00, 0x07, 0x00}},
        {'#', {0x14, 0x7F, 0x14, 0x7F, 0x14}}, {'0', {0x3E, 0x51, 0x49, 0x45, 0x3E}},
        {'A', {0x7E, 0x11, 0x11, 0x11, 0x7E}}, {'a', {0x20, 0x54, 0x54, 0x54, 0x78}},
        {'g', {0x0C, 0x52, 0x52, 0x52, 0x3E}}, {'|', {0x00, 0x00, 0x7F, 0x00, 0x00}},
        {'~', {0x04, 0x02, 0x04, 0x08, 0x04}},
    };
    for (const auto& [character, glyph] : samples) {
        EXPECT_EQ(GlyphOf(plain, character), glyph) << character;
    }
}

// Python's cp1252 codec is the reference; the bytes it leaves undefined read as '?'.
TEST(Latin1, ReadsEveryCodeAsWindows1252)
{
    // The test is skipped rather than failed on a machine without python3, since the reference
    // comes from it.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        GTEST_SKIP() << "python3 is not installed";
    }
    QProcess process;
    // Decodes bytes 0 to 255 with cp1252, turns the replacement character of undefined bytes into
    // '?', and writes the result as UTF-8, so 256 characters come back.
    process.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import sys; sys.stdout.buffer.write(bytes(range(256))"
                                          ".decode('cp1252', errors='replace').replace('\\ufffd', '?')"
                                          ".encode('utf-8'))")});
    // Waits up to 60 seconds for the interpreter to finish.
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString expected = QString::fromUtf8(process.readAllStandardOutput());
    // A size other than 256 means the reference was not produced, and the comparisons below would
    // mean nothing.
    ASSERT_EQ(expected.size(), 256);

    const Latin1& latin1 = Latin1CodePage();
    EXPECT_EQ(latin1.GetCodePageId(), 1252);
    EXPECT_EQ(latin1.GetCharsetId(), 0);
    QByteArray everyCode;
    for (int code = 0; code < 256; ++code) {
        everyCode.append(static_cast<char>(code));
    }
    EXPECT_EQ(latin1.ConvertCodePageToUnicode(everyCode), expected);
    for (int code = 0; code < 256; ++code) {
        // Bytes that read as '?' are checked in one direction only, since '?' itself converts to
        // 0x3F.
        if (expected[code] != u'?' || code == 0x3F) {
            EXPECT_EQ(latin1.ConvertUnicodeToCodePage(expected.sliced(code, 1)), Bytes({code})) << std::hex << code;
        }
    }
}

TEST(CodePage, ConvertsBetweenPagesThroughText)
{
    // '€' and 'ß' have codes in Windows-1252, so the text passes this step whole.
    const QByteArray windows = Latin1CodePage().ConvertUnicodeToCodePage(u"Città €5 ß");
    // Through text, à becomes 'a' by its alias, while '€' and 'ß' have no display code and become
    // blanks, giving "Citta  5  ".
    EXPECT_EQ(TCodePage::ConvertCodePageToCodePage(Latin1CodePage(), windows, LcdCodePage()),
              QByteArray("Citta  5  "));
    // In the other direction, Ж (0xA3) has no Windows-1252 code and becomes a blank, while 0x41
    // stays 'A'.
    EXPECT_EQ(TCodePage::ConvertCodePageToCodePage(LcdCodePage(), Bytes({0xA3, 0x41}), Latin1CodePage()),
              QByteArray(" A"));
}
