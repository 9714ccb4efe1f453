/*
 * Holds one raw log record, checks its trailing 8-bit sum and stores its bytes as base64 CDATA in
 * XML.
 */
#include "common/generic_model/log_entry.h"

#include "common/codecs/base64_text.h"
#include "common/codecs/byte_sums.h"

TLogEntry::TLogEntry(const QString& name, TNamed* owner, int index, const QByteArray& data)
    : TNamedIndexed(name, owner, index), FRawData(data)
{
}

bool TLogEntry::isValid() const
{
    if (FRawData.isEmpty()) {
        return false;
    }
    // For the record 01 02 03 06, the first three bytes are summed to 6 and compared with the last
    // byte, 6, so the record is valid.
    const auto body = static_cast<std::size_t>(FRawData.size() - 1);
    return Checksum8Buf(FRawData.constData(), body) == static_cast<quint8>(FRawData.back());
}

void TLogEntry::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    // Only a CDATA first child is decoded. A missing child or a child of another kind leaves the
    // previous bytes in place.
    if (const pugi::xml_node data = node.first_child(); data.type() == pugi::node_cdata) {
        FRawData = Base64DecodeStr(QByteArray(data.value()));
    }
}

void TLogEntry::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    node.append_child(pugi::node_cdata).set_value(Base64EncodeStr(FRawData).constData());
}
