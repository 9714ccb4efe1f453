// Writing what was read: for every kind of attribute, an awkward value read from a file is
// written in one form, and reading and writing that again gives the same bytes.
#include "common/settings/qv_exception.h"
#include "common/xml/named.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_date_time.h"
#include "common/xml/xml_document_bytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {
// Reads what the kind keeps from element "e" into a fresh field and writes the field onto an
// empty "e".
using Rewrite = std::function<void(const pugi::xml_node& in, pugi::xml_node out)>;

// T is the reader's target and W the writer's parameter; they may differ as long as T converts to
// W, as a byte read and written through the qint64 writer.
template <class T, class W>
Rewrite Through(bool (*read)(const pugi::xml_node&, const char*, T&), void (*write)(pugi::xml_node, const char*, W), T start = T{})
{
    return [=](const pugi::xml_node& in, pugi::xml_node out) {
        // The field starts at start, so a reader that keeps nothing leaves start in place and the
        // writer shows it: NonEmptyStr of an empty text writes "Kept".
        T value = start;
        read(in, "v", value);
        write(out, "v", value);
    };
}

// ReadXmlAttrEnum requires a fixed underlying type; with 16 bits, "70000" keeps 70000 − 65536 =
// 4464.
enum class Kind : std::uint16_t { First, Second };

// The integer writer (an overload set) as one function.
constexpr auto WriteInt = static_cast<void (*)(pugi::xml_node, const char*, qint64)>(WriteXmlAttrInt);

const std::map<std::string, Rewrite>& Kinds()
{
    static const std::map<std::string, Rewrite> kinds = {
        // A name read into an object that already has one, as the model's objects do.
        {"Name",
         [](const pugi::xml_node& in, pugi::xml_node out) {
             // The constructor's name plays the field's current value: where the file's name keeps
             // no character, the expected output still carries "Kept".
             TNamed named(QStringLiteral("Kept"));
             named.FromXmlNode(in);
             named.ToXmlNode(out);
         }},
        {"Str", Through(ReadXmlAttrStr, WriteXmlAttrStr)},
        {"NonEmptyStr", Through(ReadXmlAttrNonEmptyStr, WriteXmlAttrNonEmptyStr, QStringLiteral("Kept"))},
        {"AnsiStr", Through(ReadXmlAttrAnsiStr, WriteXmlAttrAnsiStr)},
        {"Bool", Through(ReadXmlAttrBool, WriteXmlAttrBool)},
        {"Byte", Through(ReadXmlAttrByte, WriteInt)},
        {"Word", Through(ReadXmlAttrWord, WriteInt)},
        {"Int64", Through(ReadXmlAttrInt64, WriteInt)},
        {"Enum", Through(ReadXmlAttrEnum<Kind>, WriteXmlAttrEnum<Kind>)},
        {"Double", Through(ReadXmlAttrDouble, WriteXmlAttrDouble)},
        {"Milli", Through(ReadXmlAttrMilli, WriteXmlAttrMilli)},
        {"Base64", Through(ReadXmlAttrBase64, WriteXmlAttrBase64)},
        {"Date",
         [](const pugi::xml_node& in, pugi::xml_node out) {
             // The date lives on the child element "when", not in an attribute; with no child,
             // ZeroDateTime() is written out in full, as the empty-element case expects.
             QDateTime value = ZeroDateTime();
             if (const pugi::xml_node child = in.child("when"))
                 value = ReadXmlDateTime(child);
             WriteXmlDateTime("when", out, value);
         }},
    };
    return kinds;
}

struct RewriteCase {
    const char* kind;
    const char* file;    // an element "e" as a file holds it
    const char* written; // the element as written from what was read; "error": reading refuses it
};

// Byte, Word and Enum rows show the low bits kept: "+300" in 8 bits is 300 − 256 = 44, "-1" in 16
// bits is 65535. Milli rows sit on the limit: exactly 10^15 passes, one more fails.
const RewriteCase kRewriteCases[] = {
    {"Name", "<e name=\"\x1f\x1f\x1f\x1f\"/>", R"(<e name="Kept" dt="TNamed"/>)"},
    {"Name", R"(<e name="&#1;&#31;"/>)", R"(<e name="Kept" dt="TNamed"/>)"},
    {"Name", R"(<e name=""/>)", R"(<e name="Kept" dt="TNamed"/>)"},
    {"Name", R"(<e/>)", R"(<e name="Kept" dt="TNamed"/>)"},
    {"Name", R"(<e name="a&#2;b"/>)", R"(<e name="ab" dt="TNamed"/>)"},
    {"Str", "<e v=\"a\x01&#9;b&#x1F;\"/>", R"(<e v="a&#09;b"/>)"},
    {"Str", "<e v=\"\xEF\xBF\xBE\xEF\xBF\xBF&#xFFFE;\"/>", R"(<e v=""/>)"},
    {"Str", "<e v=\"&#13;&#10;\xC3(\"/>", "<e v=\"&#13;&#10;\xEF\xBF\xBD(\"/>"},
    {"Str", "<e v=\"\x1f\"/>", R"(<e v=""/>)"},
    {"NonEmptyStr", "<e v=\"\x1f\"/>", R"(<e v="Kept"/>)"},
    {"NonEmptyStr", R"(<e v=""/>)", R"(<e v="Kept"/>)"},
    {"NonEmptyStr", R"(<e v=" "/>)", R"(<e v=" "/>)"},
    {"AnsiStr", R"(<e v="a&#2;&#233;&#x20AC;"/>)", "<e v=\"a\xC3\xA9\xE2\x82\xAC\"/>"},
    {"AnsiStr", R"(<e v="&#x100;"/>)", "error"},
    {"Bool", R"(<e v=" TRUE&#11;"/>)", R"(<e v="true"/>)"},
    {"Bool", R"(<e v="-3"/>)", R"(<e v="true"/>)"},
    {"Byte", R"(<e v="+300"/>)", R"(<e v="44"/>)"},
    {"Word", R"(<e v="-1"/>)", R"(<e v="65535"/>)"},
    {"Int64", R"(<e v=" -9223372036854775808 "/>)", R"(<e v="-9223372036854775808"/>)"},
    {"Enum", R"(<e v="70000"/>)", R"(<e v="4464"/>)"},
    {"Double", R"(<e v="1,50"/>)", R"(<e v="1.5"/>)"},
    {"Double", R"(<e v="-0"/>)", R"(<e v="-0"/>)"},
    {"Double", R"(<e v="4.9406564584124654e-324"/>)", R"(<e v="5e-324"/>)"},
    {"Double", R"(<e v="1e400"/>)", "error"},
    {"Milli", R"(<e v="1000000000000000"/>)", R"(<e v="1000000000000000"/>)"},
    {"Milli", R"(<e v="-999999999999999"/>)", R"(<e v="-999999999999999"/>)"},
    {"Milli", R"(<e v="1000000000000001"/>)", "error"},
    {"Milli", R"(<e v="9223372036854775807"/>)", "error"},
    {"Base64", R"(<e v="YWJjZ"/>)", R"(<e v="YWJj"/>)"},
    {"Base64", R"(<e v="YW=Jj"/>)", R"(<e v="YQ"/>)"},
    {"Date", R"(<e><when d=" 29" m="2" y="2024" hh="23" mm="59" ss="59" ms="999"/></e>)",
     R"(<e><when d="29" m="2" y="2024" hh="23" mm="59" ss="59" ms="999"/></e>)"},
    {"Date", R"(<e/>)", R"(<e><when d="30" m="12" y="1899" hh="0" mm="0" ss="0" ms="0"/></e>)"},
    {"Date", R"(<e><when d="30" m="2" y="2024"/></e>)", "error"},
};

// format_raw prints without indentation or line breaks, so the text compares byte for byte with
// the table.
std::string Text(const pugi::xml_node& element)
{
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

// The element "e" of the bytes, read by the kind and written again.
std::string Rewritten(const std::string& kind, const QByteArray& bytes)
{
    pugi::xml_document in;
    XmlDocumentFromBytes(in, bytes);
    pugi::xml_document out;
    // at() throws std::out_of_range for a kind missing from the map, which the test's catch does
    // not take.
    Kinds().at(kind)(in.child("e"), out.append_child("e"));
    return Text(out.child("e"));
}
} // namespace

// Each case runs twice: from the file's bytes, compared with the expected text, and from that
// text, which must come back unchanged; a refused case is not run again.
TEST(XmlRewrite, EveryKindWritesWhatItReadInOneStableForm)
{
    for (const auto& c : kRewriteCases) {
        std::string written;
        try {
            written = Rewritten(c.kind, QByteArray(c.file));
        } catch (const QvException&) {
            written = "error";
        }
        EXPECT_EQ(written, c.written) << c.kind << " of " << c.file;
        if (written != "error") {
            EXPECT_EQ(Rewritten(c.kind, QByteArray::fromStdString(written)), written) << c.kind << " of " << c.file;
        }
    }
}

// -1e12 × 1000 is exactly −10^15, the limit, and is written; 1.000000000000001e12 × 1000 lies past
// it and throws, as the reader refuses those thousandths.
TEST(XmlRewrite, MilliWriterRefusesWhatItsReaderWould)
{
    pugi::xml_document document;
    pugi::xml_node e = document.append_child("e");
    WriteXmlAttrMilli(e, "m", -1e12);
    EXPECT_STREQ(e.attribute("m").value(), "-1000000000000000");
    EXPECT_THROW(WriteXmlAttrMilli(e, "m", 1.000000000000001e12), QvException);
}

TEST(XmlRewrite, NameOfDroppedCharactersOnlyIsLeftOut)
{
    // Both characters are controls the writers drop, so the kept name is empty and only dt is
    // written.
    TNamed named(QStringLiteral("\x01\x1f"));
    pugi::xml_document document;
    named.ToXmlNode(document.append_child("e"));
    EXPECT_EQ(Text(document.child("e")), R"(<e dt="TNamed"/>)");
}
