/*
 * Turns one cable type to and from XML (the name through the named base, plus resistance and
 * section attributes) and fills it from one fixed-size legacy binary record.
 */
#include "common/generic_model/wire.h"

#include "common/xml/xml_attr.h"

#include <QtEndian>
#include <algorithm>
#include <bit>

namespace {
double LittleEndianDouble(const QByteArray& record, int offset)
{
    // Needs 8 bytes from offset onward; FromLegacyRecord pads the record to 72 bytes, so offsets
    // 56 and 64 always fit.
    const auto bits = qFromLittleEndian<quint64>(record.constData() + offset);
    return std::bit_cast<double>(bits);
}
} // namespace

TWire::TWire(const QString& name) : TNamed(name) {}

void TWire::FromXmlNode(const pugi::xml_node& node)
{
    if (!node)
        return;
    TNamed::FromXmlNode(node);
    ReadXmlAttrDouble(node, "res", FResistance_Ohm_per_Km);
    ReadXmlAttrDouble(node, "sec", FSection_mm);
}

void TWire::ToXmlNode(pugi::xml_node node) const
{
    if (!node)
        return;
    TNamed::ToXmlNode(node);
    WriteXmlAttrDouble(node, "res", FResistance_Ohm_per_Km);
    WriteXmlAttrDouble(node, "sec", FSection_mm);
}

void TWire::FromLegacyRecord(const QByteArray& record)
{
    QByteArray padded = record.left(kLegacyRecordSize);
    // A 40-byte record gets 32 zero bytes here, so both doubles read as 0.0.
    padded.append(QByteArray(kLegacyRecordSize - padded.size(), '\0'));
    const int length = std::min<int>(static_cast<unsigned char>(padded.at(0)), kLegacyDescriptionMax);
    QString description;
    description.reserve(length);
    for (int i = 0; i < length; ++i)
        description.append(QChar(static_cast<unsigned char>(padded.at(1 + i))));
    SetName(description);
    FResistance_Ohm_per_Km = LittleEndianDouble(padded, 56);
    FSection_mm = LittleEndianDouble(padded, 64);
}
