// Any bytes as an installation file's XML: parsing and reading a tree of model parts either
// succeeds or raises a QvException; whatever was read (also before such an error) is written
// without error, and that file reads back and writes again to the same bytes.
#include "common/events/global_event_mask.h"
#include "common/generic_model/processing.h"
#include "common/settings/qv_exception.h"
#include "common/xml/named_indexed.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_date_time.h"
#include "common/xml/xml_document_bytes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
class TFuzzPart : public TNamedIndexed
{
public:
    TFuzzPart() : TNamedIndexed(QString(), nullptr, 0) {}

    void FromXmlNode(const pugi::xml_node& node) override
    {
        TNamedIndexed::FromXmlNode(node);
        ReadXmlAttrByte(node, "b", Fbyte);
        ReadXmlAttrBool(node, "f", Fflag);
        ReadXmlAttrEnum(node, "k", Fkind);
        ReadXmlAttrStr(node, "t", Ftext);
        ReadXmlAttrDouble(node, "d", Fdouble);
        ReadXmlAttrMilli(node, "i_uA", Fcurrent);
        ReadXmlAttrAnsiStr(node, "a", Fansi);
        ReadXmlAttrBase64(node, "raw", Fraw);
        if (const pugi::xml_node child = node.child("when"))
            Fwhen = ReadXmlDateTime(child);
        if (const pugi::xml_node child = node.child("events"))
            Fevents.FromXmlNode(child);
        if (const pugi::xml_node child = node.child("proc"))
            Fprocessing.FromXmlNode(child);
    }

    void ToXmlNode(pugi::xml_node node) const override
    {
        TNamedIndexed::ToXmlNode(node);
        WriteXmlAttrInt(node, "b", Fbyte);
        WriteXmlAttrBool(node, "f", Fflag);
        WriteXmlAttrEnum(node, "k", Fkind);
        WriteXmlAttrStr(node, "t", Ftext);
        WriteXmlAttrDouble(node, "d", Fdouble);
        WriteXmlAttrMilli(node, "i_uA", Fcurrent);
        WriteXmlAttrAnsiStr(node, "a", Fansi);
        WriteXmlAttrBase64(node, "raw", Fraw);
        WriteXmlDateTime("when", node, Fwhen);
        Fevents.ToXmlNode(node.append_child("events"));
        Fprocessing.ToXmlNode(node.append_child("proc"));
    }

private:
    enum class Kind : std::uint16_t { First, Second };

    std::uint8_t Fbyte = 0;
    bool Fflag = false;
    Kind Fkind = Kind::First;
    QString Ftext;
    double Fdouble = 0;
    double Fcurrent = 0;
    QByteArray Fansi;
    QByteArray Fraw;
    QDateTime Fwhen = ZeroDateTime();
    TGlobalEventMask Fevents;
    TProcessing Fprocessing;
};

QByteArray Save(const TFuzzPart& part)
{
    pugi::xml_document document;
    part.ToXmlNode(document.append_child("part"));
    return XmlDocumentToBytes(document);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzPart part;
    try {
        pugi::xml_document document;
        XmlDocumentFromBytes(document, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        part.FromXmlNode(document.first_child());
    } catch (const QvException&) {
        // A damaged file ends the reading; what was read so far must still be writable.
    }
    const QByteArray written = Save(part);
    TFuzzPart again;
    pugi::xml_document document;
    XmlDocumentFromBytes(document, written);
    again.FromXmlNode(document.first_child());
    if (Save(again) != written)
        std::abort();
    return 0;
}
