/*
 * Reads and writes a battery's type ordinal and three ratings. The ratings are held in
 * ampere-hours, volts and amperes and stored in the file as thousandths through the Milli helpers,
 * for example 7.2 Ah as 7200.
 */
#include "common/generic_model/battery.h"

#include "common/xml/xml_attr.h"

void TBattery::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrByte(node, "type", FRawType);
    ReadXmlAttrMilli(node, "capacity_mAh", FCapacity_Ah);
    ReadXmlAttrMilli(node, "voltage_mV", FVoltage_V);
    ReadXmlAttrMilli(node, "maxIcharge_uA", FMaxChargeCurrent_A);
}

void TBattery::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrInt(node, "type", FRawType);
    WriteXmlAttrMilli(node, "capacity_mAh", FCapacity_Ah);
    WriteXmlAttrMilli(node, "voltage_mV", FVoltage_V);
    WriteXmlAttrMilli(node, "maxIcharge_uA", FMaxChargeCurrent_A);
}
