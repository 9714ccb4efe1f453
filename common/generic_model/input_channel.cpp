/*
 * Reads and writes an input channel's kind, flags and zone list; the base class handles the name
 * and index, and the zone list handles the zones.
 */
#include "common/generic_model/input_channel.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

TInputChannel::TInputChannel(const QString& name, TNamed* owner, int index, quint8 nZones, bool programmable)
    : TNamedIndexed(name, owner, index), FProgrammable(programmable), Fzones(nZones)
{
}

void TInputChannel::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrByte(node, "type", FInputType);
    ReadXmlAttrBool(node, "programmable", FProgrammable);
    ReadXmlAttrBool(node, "enabled", FEnabled);
    ReadXmlAttrBool(node, "canDisable", FCanDisable);
    // The zone list reads from this same element, not a child of it, just as ToXmlNode writes it
    // here.
    Fzones.FromXmlNode(node);
}

void TInputChannel::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    // The kind is written as a plain integer and read back into one byte by ReadXmlAttrByte.
    WriteXmlAttrInt(node, "type", FInputType);
    WriteXmlAttrBool(node, "programmable", FProgrammable);
    WriteXmlAttrBool(node, "enabled", FEnabled);
    WriteXmlAttrBool(node, "canDisable", FCanDisable);
    Fzones.ToXmlNode(node);
}
