/*
 * Converts between the text of XML attributes and typed values, and throws QvException naming the
 * attribute and its element when a present text is not a valid value. Every reader gets its text
 * from XmlAttrCursor::FindValue and passes it through a parser that trims blanks, drops a leading
 * '+' and requires std::from_chars to consume every character. The text readers and the text
 * writer share XmlSafeText, so they drop the same characters. The thousandths reader and writer
 * share kMaxThousandths as one limit, and every writer ends in SetAttr, which appends a new
 * attribute.
 */
#include "common/xml/xml_attr.h"

#include "common/codecs/base64_text.h"
#include "common/settings/qv_exception.h"
#include "common/text/windows1252.h"
#include "common/xml/xml_attr_cursor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {
// The element and attribute a text came from, for error messages.
QString Where(const pugi::xml_node& element, const char* name)
{
    return QStringLiteral("attribute \"%1\" of element \"%2\"")
        .arg(QString::fromUtf8(name), QString::fromUtf8(element.name()));
}

// The message quotes the text as found, before trimming, so blanks that made it invalid stay
// visible.
[[noreturn]] void ThrowBadText(const pugi::xml_node& element, const char* name, std::string_view text, const char* what)
{
    throw QvException(QStringLiteral("'%1' is not a valid %2 (%3)")
                          .arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                               QString::fromLatin1(what), Where(element, name)));
}

// The largest magnitude of a value in thousandths: below 2^50, so that n / 1000.0 * 1000.0
// rounds back to n (the two roundings stray by less than a quarter).
constexpr qint64 kMaxThousandths = 1'000'000'000'000'000;

// The blanks around a number: XML's white space.
constexpr std::string_view kXmlBlanks = " \t\r\n";
// The blanks around a Boolean word: also VT and FF.
constexpr std::string_view kAsciiSpaces = " \t\r\n\v\f";

// Strips only the ends; an inner blank stays and later fails the from_chars end check, as in "1
// 2".
std::string_view Trimmed(std::string_view text, std::string_view blanks)
{
    // Every blank is a control character or the space: anything above is not searched for.
    const auto isBlank = [blanks](char c) { return static_cast<unsigned char>(c) <= ' ' && blanks.find(c) != std::string_view::npos; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text is exactly the word.
bool IsWord(const char* text, const char* word)
{
    while (*word != '\0' && *text == *word) {
        ++text;
        ++word;
    }
    return *text == '\0' && *word == '\0';
}

// Only text is folded, so lowerWord must already be lower case; folding is ASCII only.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerWord)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return text.size() == lowerWord.size() && std::equal(text.begin(), text.end(), lowerWord.begin(),
                                                         [&lower](char a, char b) { return lower(a) == b; });
}

// A leading '+' is accepted; from_chars takes only '-'.
std::string_view WithoutPlus(std::string_view text)
{
    // Drops one '+' only when a non-sign follows: "+300" becomes "300", while "+", "+-3" and "++3"
    // stay and then fail in from_chars.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

qint64 ParseInt64Text(const pugi::xml_node& element, const char* name, std::string_view text)
{
    const std::string_view digits = WithoutPlus(Trimmed(text, kXmlBlanks));
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    // For well-formed digits that are too large, from_chars reports out_of_range with end past
    // every digit, so this check comes first and gives the clearer message; trailing junk after
    // such digits gets the general one.
    if (error == std::errc::result_out_of_range && end == digits.data() + digits.size())
        ThrowBadText(element, name, text, "integer value: out of the 64-bit range");
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        ThrowBadText(element, name, text, "integer value");
    return value;
}

// Plain decimal digits with an optional '-', as written: at most 18 digits cannot overflow.
std::optional<qint64> PlainDecimal(const char* text)
{
    // Fast path for text as the writer makes it. The 18-digit cap keeps value below 10^18, inside
    // qint64. A 19th digit, a blank, '+' or an empty digit run returns nullopt, and ParseInt64
    // falls back to the full parser, so "-9223372036854775808" is still read.
    const bool negative = *text == '-';
    const char* digits = negative ? text + 1 : text;
    const char* end = digits;
    qint64 value = 0;
    while (*end >= '0' && *end <= '9' && end - digits < 18)
        value = value * 10 + (*end++ - '0');
    if (*end != '\0' || end == digits)
        return std::nullopt;
    return negative ? -value : value;
}

qint64 ParseInt64(const pugi::xml_node& element, const char* name, const char* text)
{
    if (const std::optional<qint64> value = PlainDecimal(text))
        return *value;
    return ParseInt64Text(element, name, text);
}

// A copy, because the comma may be replaced; a comma counts as the decimal point only when no '.'
// is present, so "1,000.5" is refused. isfinite turns away "inf" and "nan", which from_chars
// accepts and WriteXmlAttrDouble refuses; "1e400" fails as out of range.
double ParseDouble(const pugi::xml_node& element, const char* name, std::string_view text)
{
    std::string number(WithoutPlus(Trimmed(text, kXmlBlanks)));
    // Files written under a locale with a decimal comma hold "1,5".
    if (const auto comma = number.find(','); comma != std::string::npos && number.find('.') == std::string::npos)
        number[comma] = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || number.empty() || !std::isfinite(value))
        ThrowBadText(element, name, text, "floating point value");
    return value;
}

// Units from 0x20 up pass except 0xFFFE and 0xFFFF, so surrogates pass here and XmlSafeText pairs
// them; below 0x20 only tab, LF and CR pass.
bool IsXmlChar(char16_t unit)
{
    return unit >= 0x20 ? unit != 0xFFFE && unit != 0xFFFF : unit == '\t' || unit == '\n' || unit == '\r';
}

// append_attribute adds after any existing attribute, also one of the same name; nothing is
// replaced.
void SetAttr(pugi::xml_node element, const char* name, const char* text)
{
    element.append_attribute(name).set_value(text);
}

[[noreturn]] void ThrowUnwritable(pugi::xml_node element, const char* name, double value)
{
    throw QvException(QStringLiteral("The value %1 cannot be written to the %2")
                          .arg(QString::number(value), Where(element, name)));
}
} // namespace

// A null text means absent: value stays as it was. Decoding before filtering drops a control
// whether the file held it raw or as a character reference.
bool ReadXmlAttrValue(const pugi::xml_node& element, const char* name, QString& value)
{
    const char* text = XmlAttrCursor::FindValue(element, name);
    if (text == nullptr)
        return false;
    value = XmlSafeText(QString::fromUtf8(text));
    return true;
}

bool ReadXmlAttrInt64(const pugi::xml_node& element, const char* name, qint64& target)
{
    const char* text = XmlAttrCursor::FindValue(element, name);
    if (text == nullptr)
        return false;
    target = ParseInt64(element, name, text);
    return true;
}

bool ReadXmlAttrStr(const pugi::xml_node& element, const char* name, QString& target)
{
    return ReadXmlAttrValue(element, name, target);
}

// Reading into a local leaves target untouched when false is returned; " " is kept, since the
// space is an XML character.
bool ReadXmlAttrNonEmptyStr(const pugi::xml_node& element, const char* name, QString& target)
{
    QString text;
    if (!ReadXmlAttrValue(element, name, text) || text.isEmpty())
        return false;
    target = text;
    return true;
}

bool ReadXmlAttrAnsiStr(const pugi::xml_node& element, const char* name, QByteArray& target)
{
    QString text;
    if (!ReadXmlAttrValue(element, name, text))
        return false;
    // The conversion's error gets the attribute and element added to its text.
    try {
        target = TextToWindows1252(text);
    } catch (const QvException& error) {
        throw QvException(QStringLiteral("%1 (%2)").arg(error.text(), Where(element, name)));
    }
    return true;
}

// Three stages: the exact written words without trimming, then "true" or "false" in any case after
// trimming ASCII spaces including VT and FF, then an integer. " TRUE" followed by VT gives true in
// the second stage; "-3" gives -3 != 0, true, in the third.
bool ReadXmlAttrBool(const pugi::xml_node& element, const char* name, bool& target)
{
    const char* value = XmlAttrCursor::FindValue(element, name);
    if (value == nullptr)
        return false;
    // As written: no blanks, lower case.
    if (IsWord(value, "true") || IsWord(value, "false")) {
        target = value[0] == 't';
        return true;
    }
    const std::string_view text = Trimmed(value, kAsciiSpaces);
    if (EqualsIgnoringAsciiCase(text, "true"))
        target = true;
    else if (EqualsIgnoringAsciiCase(text, "false"))
        target = false;
    else
        target = ParseInt64(element, name, value) != 0;
    return true;
}

bool ReadXmlAttrDouble(const pugi::xml_node& element, const char* name, double& target)
{
    const char* text = XmlAttrCursor::FindValue(element, name);
    if (text == nullptr)
        return false;
    target = ParseDouble(element, name, text);
    return true;
}

bool ReadXmlAttrBase64(const pugi::xml_node& element, const char* name, QByteArray& target)
{
    const char* text = XmlAttrCursor::FindValue(element, name);
    if (text == nullptr)
        return false;
    target = Base64DecodeStr(QByteArray(text));
    return true;
}

bool ReadXmlAttrMilli(const pugi::xml_node& element, const char* name, double& target)
{
    const char* text = XmlAttrCursor::FindValue(element, name);
    if (text == nullptr)
        return false;
    // "1500" stores 1.5. The bound of ±10^15, both ends included, is the one WriteXmlAttrMilli
    // checks, so a value read here writes back to the same integer.
    const qint64 thousandths = ParseInt64(element, name, text);
    if (thousandths > kMaxThousandths || thousandths < -kMaxThousandths)
        ThrowBadText(element, name, text, "value in thousandths: beyond 10^15 either way");
    target = static_cast<double>(thousandths) / 1000.0;
    return true;
}

void WriteXmlAttrInt(pugi::xml_node element, const char* name, qint64 value)
{
    // 24 bytes hold the longest qint64, the 20 characters of "-9223372036854775808", and the
    // terminator; to_chars gets one byte less so *end always has room.
    char text[24];
    const auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    Q_ASSERT(error == std::errc());
    *end = '\0';
    SetAttr(element, name, text);
}

// Under 64 units, all in 0x20..0x7E, the text needs no filtering (each such unit is an XML
// character) and no conversion; at most 63 characters plus the terminator fill the buffer.
// Anything else is filtered by XmlSafeText and encoded as UTF-8.
void WriteXmlAttrStr(pugi::xml_node element, const char* name, const QString& text)
{
    // Short printable ASCII, as most names and codes are, is its own UTF-8: written unconverted.
    char ascii[64];
    const auto isPrintableAscii = [](QChar unit) { return unit.unicode() >= 0x20 && unit.unicode() < 0x7F; };
    if (text.size() < qsizetype{sizeof ascii} && std::all_of(text.begin(), text.end(), isPrintableAscii)) {
        char* end = std::transform(text.begin(), text.end(), ascii, [](QChar unit) { return static_cast<char>(unit.unicode()); });
        *end = '\0';
        SetAttr(element, name, ascii);
        return;
    }
    SetAttr(element, name, XmlSafeText(text).toUtf8().constData());
}

void WriteXmlAttrNonEmptyStr(pugi::xml_node element, const char* name, const QString& text)
{
    // Filtering first makes the emptiness test match ReadXmlAttrNonEmptyStr: a text of dropped
    // characters only writes nothing and reads back as absent.
    const QString kept = XmlSafeText(text);
    if (!kept.isEmpty())
        WriteXmlAttrStr(element, name, kept);
}

void WriteXmlAttrAnsiStr(pugi::xml_node element, const char* name, const QByteArray& bytes)
{
    WriteXmlAttrStr(element, name, Windows1252ToText(bytes));
}

void WriteXmlAttrBool(pugi::xml_node element, const char* name, bool value)
{
    SetAttr(element, name, value ? "true" : "false");
}

void WriteXmlAttrBase64(pugi::xml_node element, const char* name, const QByteArray& bytes)
{
    SetAttr(element, name, Base64EncodeStr(bytes).constData());
}

// to_chars without a format writes the shortest text that reads back to the same double: 1.5 as
// "1.5", negative zero as "-0".
void WriteXmlAttrDouble(pugi::xml_node element, const char* name, double value)
{
    if (!std::isfinite(value))
        ThrowUnwritable(element, name, value);
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    Q_ASSERT(error == std::errc());
    *end = '\0';
    SetAttr(element, name, text);
}

void WriteXmlAttrMilli(pugi::xml_node element, const char* name, double value)
{
    // The product is checked before rounding, with 10^15 itself allowed: -1e12 gives exactly
    // -10^15 and is written. llrint rounds to nearest, halves to even, under the default rounding
    // mode, and the checked range keeps the result inside long long.
    const double thousandths = value * 1000.0;
    constexpr auto kLimit = static_cast<double>(kMaxThousandths);
    if (!std::isfinite(thousandths) || thousandths > kLimit || thousandths < -kLimit)
        ThrowUnwritable(element, name, value);
    WriteXmlAttrInt(element, name, std::llrint(thousandths));
}

// Pairing is judged on the input: a high surrogate is kept only with a low one right after it, a
// low one only with a high one right before it. The first loop finds the first unit to drop; with
// none, the input is returned as is, otherwise the kept prefix is copied and the rest appended
// unit by unit, so "a", U+0001, "b" gives "ab".
QString XmlSafeText(const QString& text)
{
    const auto isKept = [&text](qsizetype i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate())
            return i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (unit.isLowSurrogate())
            return i > 0 && text[i - 1].isHighSurrogate();
        return IsXmlChar(unit.unicode());
    };
    qsizetype i = 0;
    while (i < text.size() && isKept(i))
        ++i;
    if (i == text.size())
        return text;
    QString kept = text.left(i);
    for (; i < text.size(); ++i) {
        if (isKept(i))
            kept.append(text[i]);
    }
    return kept;
}
