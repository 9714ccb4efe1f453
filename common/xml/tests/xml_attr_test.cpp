/*
 * Checks the typed attribute readers and writers and the byte-level document reader. Each reader
 * runs through a table of attribute texts and expected results, and absence is detected by the
 * target keeping its start value. Writers are checked for fixed, locale-independent forms, for
 * refusing values that could not be read back, and for dropping characters XML 1.0 cannot carry.
 * Document reading is checked on damaged input and on several declared encodings and byte-order
 * marks.
 */
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_document_bytes.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
// Reads attribute "v" into a target that starts at `start`; gives "absent" when the reader
// says so (and checks that the target kept its value), else the stored value as text.
template <class T, class Show>
QString ReadInto(bool (*read)(const pugi::xml_node&, const char*, T&), const pugi::xml_node& element, T start, Show show)
{
    // The start value lets the helper catch a reader that reports absence but still changes the
    // target.
    T target = start;
    if (!read(element, "v", target))
        return target == start ? QStringLiteral("absent") : QStringLiteral("changed although absent");
    return show(target);
}

QString ReadAs(const QString& reader, const pugi::xml_node& e)
{
    // Generic, so one lambda serves every integer width.
    const auto number = [](auto v) { return QString::number(v); };
    if (reader == "Byte")
        return ReadInto<std::uint8_t>(ReadXmlAttrByte, e, 7, number);
    if (reader == "Word")
        return ReadInto<std::uint16_t>(ReadXmlAttrWord, e, 7, number);
    if (reader == "Int")
        return ReadInto<std::int32_t>(ReadXmlAttrInt, e, 7, number);
    if (reader == "Int64")
        return ReadInto<qint64>(ReadXmlAttrInt64, e, 7, number);
    if (reader == "Bool")
        return ReadInto<bool>(ReadXmlAttrBool, e, true, [](bool v) { return QString::fromLatin1(v ? "true" : "false"); });
    if (reader == "Double")
        return ReadInto<double>(ReadXmlAttrDouble, e, 7, [](double v) { return QString::number(v, 'g', 17); });
    if (reader == "Milli")
        return ReadInto<double>(ReadXmlAttrMilli, e, 7, [](double v) { return QString::number(v, 'g', 17); });
    if (reader == "Str")
        return ReadInto<QString>(ReadXmlAttrStr, e, QStringLiteral("old"), [](const QString& v) { return v; });
    if (reader == "AnsiStr")
        return ReadInto<QByteArray>(ReadXmlAttrAnsiStr, e, "old", [](const QByteArray& v) { return QString::fromLatin1(v.toHex(' ')); });
    if (reader == "Base64")
        return ReadInto<QByteArray>(ReadXmlAttrBase64, e, "old", [](const QByteArray& v) { return QString::fromLatin1(v.toHex(' ')); });
    // A misspelt reader name in the table gives a result that matches no expected value, so the
    // case fails.
    return QStringLiteral("unknown reader");
}

struct ReaderCase {
    const char* reader;
    const char* text; // nullptr: the attribute is absent
    const char* expected; // "error": a QvException
};

// Integer readers wrap to their width rather than fail: 300 is 44 as a byte (300 − 256), 70000 is
// 4464 as a word, and 4294967297 (2^32 + 1) is 1 as an int. Int64 text past the 64-bit range is an
// error. Surrounding space and a leading plus are allowed; hex, fractions and trailing text are
// not. Bool ignores case and space and takes any integer, nonzero as true. Double takes a comma as
// the decimal point but no thousands separator. AnsiStr maps é to e9 and € to 80, and a character
// without a byte fails.
const ReaderCase kReaderCases[] = {
    {"Byte", nullptr, "absent"},
    {"Byte", "300", "44"},
    {"Byte", "-1", "255"},
    {"Byte", " 12 ", "12"},
    {"Byte", "+12", "12"},
    {"Byte", "abc", "error"},
    {"Byte", "", "error"},
    {"Byte", "1.5", "error"},
    {"Byte", "12abc", "error"},
    {"Byte", "0x10", "error"},
    {"Byte", "+-1", "error"},
    {"Word", "70000", "4464"},
    {"Word", "-1", "65535"},
    {"Int", nullptr, "absent"},
    {"Int", "-2147483648", "-2147483648"},
    {"Int", "4294967297", "1"},
    {"Int64", "9223372036854775807", "9223372036854775807"},
    {"Int64", "-9223372036854775808", "-9223372036854775808"},
    {"Int64", "9223372036854775808", "error"},
    {"Int64", "-99999999999999999999", "error"},
    {"Bool", nullptr, "absent"},
    {"Bool", "TRUE", "true"},
    {"Bool", "false", "false"},
    {"Bool", "False", "false"},
    {"Bool", "0", "false"},
    {"Bool", "7", "true"},
    {"Bool", "-1", "true"},
    {"Bool", " tRuE\v", "true"},
    {"Bool", "\tFALSE\f", "false"},
    {"Bool", "truex", "error"},
    {"Bool", "yes", "error"},
    {"Bool", "", "error"},
    {"Double", nullptr, "absent"},
    {"Double", "1.5", "1.5"},
    {"Double", "1,5", "1.5"},
    {"Double", "-2.5e3", "-2500"},
    {"Double", "42", "42"},
    {"Double", "1.5.1", "error"},
    {"Double", "1,000.5", "error"},
    {"Double", "nan", "error"},
    {"Double", "inf", "error"},
    {"Double", "", "error"},
    {"Milli", "12500", "12.5"},
    {"Milli", "2", "0.002"},
    {"Milli", "12.5", "error"},
    {"Str", nullptr, "absent"},
    {"Str", "", ""},
    {"Str", "a&b \xC3\xA9", "a&b \xC3\xA9"},
    {"Base64", nullptr, "absent"},
    {"Base64", "YWI", "61 62"},
    {"Base64", "YWI=", "61 62"},
    {"Base64", "", ""},
    {"AnsiStr", nullptr, "absent"},
    {"AnsiStr", "A\xC3\xA9\xE2\x82\xAC", "41 e9 80"},
    {"AnsiStr", "\xC4\x80", "error"},
};

// Names the reader and the input in a failure message.
QString Describe(const ReaderCase& c)
{
    return QStringLiteral("%1 of %2").arg(QLatin1String(c.reader), c.text ? QStringLiteral("'%1'").arg(QString::fromUtf8(c.text)) : QStringLiteral("absent"));
}

// A null text leaves the element without the "v" attribute, which is the absent case.
pugi::xml_node ElementWith(pugi::xml_document& document, const char* text)
{
    pugi::xml_node element = document.append_child("zone");
    if (text)
        element.append_attribute("v").set_value(text);
    return element;
}
} // namespace

TEST(XmlAttr, TypedReadersConvertStrictlyAndLeaveAbsentFieldsAlone)
{
    for (const auto& c : kReaderCases) {
        // A fresh document for each case, so no attribute from an earlier case lingers.
        pugi::xml_document document;
        const pugi::xml_node element = ElementWith(document, c.text);
        QString result;
        // A QvException becomes "error", so thrown and returned results are compared as one
        // string.
        try {
            result = ReadAs(QString::fromLatin1(c.reader), element);
        } catch (const QvException&) {
            result = QStringLiteral("error");
        }
        EXPECT_EQ(result, QString::fromUtf8(c.expected)) << qPrintable(Describe(c));
    }
}

// The message quotes the text and names both the attribute and its element.
TEST(XmlAttr, BadNumberErrorNamesAttributeElementAndText)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("battery");
    element.append_attribute("almI_uA").set_value("12mA");
    qint64 target = 5;
    try {
        ReadXmlAttrInt64(element, "almI_uA", target);
        FAIL() << "no error";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("'12mA' is not a valid integer value (attribute \"almI_uA\" of element \"battery\")"));
    }
    // A failed conversion leaves the target at its old value.
    EXPECT_EQ(target, 5);
}

// Qt's default locale and the C runtime's numeric locale are both set to German, whose decimal
// mark is a comma, to show the writers use neither.
TEST(XmlAttr, WritersUseFixedFormsWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // setlocale gives null when the locale is not installed; the test still runs with only the Qt
    // locale changed.
    const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    pugi::xml_document document;
    pugi::xml_node e = document.append_child("e");
    WriteXmlAttrDouble(e, "d1", 1.5);
    WriteXmlAttrDouble(e, "d2", 0.1);
    WriteXmlAttrDouble(e, "d3", -1234567.25);
    WriteXmlAttrBool(e, "b1", true);
    WriteXmlAttrBool(e, "b2", false);
    WriteXmlAttrInt(e, "i", -9223372036854775807LL - 1);
    WriteXmlAttrMilli(e, "m1", 12.5);
    WriteXmlAttrMilli(e, "m2", 0.0025);
    WriteXmlAttrMilli(e, "m3", 0.0035);
    WriteXmlAttrMilli(e, "m4", -0.0025);
    WriteXmlAttrMilli(e, "m5", 3.3);
    WriteXmlAttrBase64(e, "raw", QByteArray("ab"));
    // The locales are restored before the check, so a failure does not leak them into later tests.
    if (cLocale)
        std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    // Milli values are a thousand times the field, rounded to an integer: 0.0025 → 2, 0.0035 → 4,
    // −0.0025 → −2, and 3.3 → 3300 rather than a truncated 3299. Base64 is written without
    // padding: "ab" → "YWI". The int writer keeps the full 64-bit minimum.
    EXPECT_EQ(XmlDocumentToBytes(document).toStdString(),
              "<?xml version=\"1.0\"?>\n<e d1=\"1.5\" d2=\"0.1\" d3=\"-1234567.25\" b1=\"true\" b2=\"false\" "
              "i=\"-9223372036854775808\" m1=\"12500\" m2=\"2\" m3=\"4\" m4=\"-2\" m5=\"3300\" raw=\"YWI\" />\n");
}

// NaN, infinity and 1e16 in milli are refused. Scaled by 1000, 1e16 becomes 1e19, past the largest
// value the Int64 reader accepts.
TEST(XmlAttr, ValuesThatCannotBeReadBackAreNotWritten)
{
    pugi::xml_document document;
    pugi::xml_node e = document.append_child("e");
    EXPECT_THROW(WriteXmlAttrDouble(e, "d", std::numeric_limits<double>::quiet_NaN()), QvException);
    EXPECT_THROW(WriteXmlAttrDouble(e, "d", std::numeric_limits<double>::infinity()), QvException);
    EXPECT_THROW(WriteXmlAttrMilli(e, "m", 1e16), QvException);
    // A refused value leaves no attribute behind.
    EXPECT_FALSE(e.first_attribute());
}

TEST(XmlAttr, WrittenDoublesReadBackExactly)
{
    // Values include a third, the largest finite double and the smallest subnormal, whose exact
    // return needs a round-trip-exact decimal form.
    const double values[] = {0.1, 1.0 / 3.0, -2.5e-300, 1.7976931348623157e308, 5e-324, 123456789.125};
    for (const double value : values) {
        pugi::xml_document document;
        pugi::xml_node e = document.append_child("e");
        WriteXmlAttrDouble(e, "d", value);
        double back = 0;
        ASSERT_TRUE(ReadXmlAttrDouble(e, "d", back));
        // On failure, the written text is printed.
        EXPECT_EQ(back, value) << e.attribute("d").value();
    }
}

TEST(XmlAttr, TextWriterDropsCharactersXmlCannotCarry)
{
    // Controls 0x01 and 0x1F, the noncharacter U+FFFE and two lone surrogates (kept apart by "e"
    // so they form no pair) must go. Tab, CR, LF, DEL and a real surrogate pair stay.
    const QString text = QStringLiteral("a") + QChar(0x01) + QStringLiteral("b\tc\r\nd") + QChar(0x1F) + QChar(0xFFFE) + QChar(0xD800)
                         + QStringLiteral("e") + QChar(0xDC00) + QStringLiteral("\u00e9\U0001F525\u007f&<>\"'");
    // Tab, CR and LF must come back unchanged, which attribute-value normalization in an XML
    // reader allows only when they are written as character references.
    const QString kept = QStringLiteral("ab\tc\r\nde\u00e9\U0001F525\u007f&<>\"'");
    pugi::xml_document document;
    WriteXmlAttrStr(document.append_child("zone"), "name", text);
    const QByteArray bytes = XmlDocumentToBytes(document);

    // A strict XML 1.0 reader accepts the file and sees the kept text.
    QXmlStreamReader strict(bytes);
    ASSERT_TRUE(strict.readNextStartElement());
    EXPECT_EQ(strict.attributes().value(QStringLiteral("name")).toString(), kept);
    // Reading to the end makes the reader report any error after the first element too.
    while (!strict.atEnd())
        strict.readNext();
    EXPECT_FALSE(strict.hasError()) << qPrintable(strict.errorString());

    // The library's own reader must see the same kept text.
    pugi::xml_document back;
    XmlDocumentFromBytes(back, bytes);
    QString read;
    ASSERT_TRUE(ReadXmlAttrStr(back.child("zone"), "name", read));
    EXPECT_EQ(read, kept);
}

TEST(XmlAttr, AnsiStrWritesItsTextAndReadsBackTheSameBytes)
{
    // Every byte from 1 to 255; the next line removes 0x01 to 0x1F.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    all.remove(0, 0x1F); // the controls XML cannot carry, tab/LF/CR aside, are not panel text
    all.prepend("\t\n\r");
    pugi::xml_document document;
    WriteXmlAttrAnsiStr(document.append_child("e"), "t", all);
    pugi::xml_document back;
    XmlDocumentFromBytes(back, XmlDocumentToBytes(document));
    QByteArray read;
    ASSERT_TRUE(ReadXmlAttrAnsiStr(back.child("e"), "t", read));
    // Every byte from 0x20 to 0xFF, plus tab, LF and CR, comes back as itself, so the writer's
    // byte-to-character mapping reverses over that whole range.
    EXPECT_EQ(read, all);
}

TEST(XmlAttr, EnumsAreStoredByOrdinalUnchecked)
{
    enum class Kind : std::uint8_t { First, Second };
    pugi::xml_document document;
    pugi::xml_node e = document.append_child("e");
    WriteXmlAttrEnum(e, "k", Kind::Second);
    // Written by hand as an ordinal that no enumerator has.
    e.append_attribute("odd").set_value("9");
    Kind kind = Kind::First;
    ASSERT_TRUE(ReadXmlAttrEnum(e, "k", kind));
    EXPECT_EQ(kind, Kind::Second);
    ASSERT_TRUE(ReadXmlAttrEnum(e, "odd", kind));
    // The reader stores 9 as it is, without checking it against the enumerators.
    EXPECT_EQ(static_cast<int>(kind), 9);
}

TEST(XmlDocumentBytes, DamagedTextRaisesWithReasonAndOffset)
{
    pugi::xml_document document;
    // The old child shows whether a failed parse keeps earlier content.
    document.append_child("old");
    try {
        XmlDocumentFromBytes(document, "<QONI><panel></QONI>");
        FAIL() << "no error";
    } catch (const QvException& error) {
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("The XML text is damaged: "))) << qPrintable(error.text());
        EXPECT_TRUE(error.text().contains(QStringLiteral(" at byte "))) << qPrintable(error.text());
    }
    // After a failed parse the document is left empty, not holding its old content.
    EXPECT_FALSE(document.first_child());
}

TEST(XmlDocumentBytes, ReadsTheEncodingsWindowsToolsWrite)
{
    const QString expected = QStringLiteral("Caf\u00e9 \u20ac");
    // Windows-1252 under two spellings of its name, UTF-8 declared, UTF-8 marked only by its BOM,
    // and UTF-16 little-endian with its BOM. The last text is 15 code units, so 30 bytes; utf16()
    // gives them in host byte order, which matches the FF FE mark only on little-endian hosts.
    const QByteArray texts[] = {
        QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><e t=\"Caf\xE9 \x80\"/>"),
        QByteArray("<?xml version='1.0' encoding='CP1252'?><e t=\"Caf\xE9 \x80\"/>"),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><e t=\"Caf\xC3\xA9 \xE2\x82\xAC\"/>"),
        QByteArray("\xEF\xBB\xBF<e t=\"Caf\xC3\xA9 \xE2\x82\xAC\"/>"),
        QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(QStringLiteral("<e t=\"Caf\u00e9 \u20ac\"/>").utf16()), 2 * 15),
    };
    for (const QByteArray& bytes : texts) {
        pugi::xml_document document;
        XmlDocumentFromBytes(document, bytes);
        QString text;
        // The input is dumped as hex, so a failure shows which encoding broke.
        ASSERT_TRUE(ReadXmlAttrStr(document.child("e"), "t", text)) << bytes.toHex().constData();
        EXPECT_EQ(text, expected) << bytes.toHex().constData();
    }
}
