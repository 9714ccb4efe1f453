/*
 * Reads and writes one processor's firmware record, keeping the version as a parsed version number
 * rather than as text.
 */
#include "common/generic_model/mcu_firmware.h"

#include "common/xml/xml_attr.h"

TMcuFirmware::TMcuFirmware(const QString& name, TNamed* owner, int index, const QString& version)
    : TNamedIndexed(name, owner, index), FVersion(version)
{
}

void TMcuFirmware::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    // The version is parsed only when the attribute exists, so a file without "version" keeps the
    // constructor's value.
    if (QString version; ReadXmlAttrStr(node, "version", version)) {
        FVersion.FromString(version);
    }
    ReadXmlAttrByte(node, "mcuId", Fmcu_id);
}

void TMcuFirmware::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrStr(node, "version", FVersion.AsString());
    WriteXmlAttrInt(node, "mcuId", Fmcu_id);
}
