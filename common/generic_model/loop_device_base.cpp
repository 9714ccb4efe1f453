/*
 * Serializes a loop device's base: the electronic-device data, its model code and, when present,
 * its own output channel.
 */
#include "common/generic_model/loop_device_base.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

TLoopDeviceBase::~TLoopDeviceBase() = default;

void TLoopDeviceBase::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TElectronicDevice::FromXmlNode(node);
    ReadXmlAttrByte(node, "rawType", FRawType);
    // The element is read only into an output that already exists; a base created without one
    // ignores "baseOutChannel".
    if (const pugi::xml_node output = node.child("baseOutChannel"); output && FOutput) {
        FOutput->FromXmlNode(output);
    }
}

void TLoopDeviceBase::ToXmlNode(pugi::xml_node node) const
{
    TElectronicDevice::ToXmlNode(node);
    WriteXmlAttrInt(node, "rawType", FRawType);
    if (FOutput) {
        FOutput->ToXmlNode(node.append_child("baseOutChannel"));
    }
}
