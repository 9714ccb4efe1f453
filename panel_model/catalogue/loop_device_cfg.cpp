/*
 * Reads a loop-device model's attributes from a catalogue item and writes them back. ToXmlNode
 * writes no "datasheetFileName", so that value does not round-trip.
 */
#include "panel_model/catalogue/loop_device_cfg.h"

#include "panel_model/enumerations/enum_xml_attr.h"

TLoopDeviceCfg::TLoopDeviceCfg(const QString& name) : TNamed(name) {}

void TLoopDeviceCfg::FromXmlNode(const pugi::xml_node& node)
{
    TNamed::FromXmlNode(node);
    ReadXmlAttrEnumName(node, "id", FDeviceType);
    ReadXmlAttrInt(node, "typeId", FTypeId);
    ReadXmlAttrInt(node, "subId", FSubId);
    ReadXmlAttrStr(node, "datasheetFileName", FDataSheetFilename);
}

void TLoopDeviceCfg::ToXmlNode(pugi::xml_node node) const
{
    TNamed::ToXmlNode(node);
    WriteXmlAttrEnumName(node, "id", FDeviceType);
    WriteXmlAttrInt(node, "typeId", FTypeId);
    WriteXmlAttrInt(node, "subId", FSubId);
}
