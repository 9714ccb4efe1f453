/*
 * Serializes a power supply's model code, current rating and voltages. The voltages are held in
 * volts in memory and are converted to the millivolt attributes only when they are read or
 * written.
 */
#include "common/generic_model/power_supply.h"

#include "common/xml/xml_attr.h"

void TPowerSupply::FromXmlNode(const pugi::xml_node& node)
{
    TNamed::FromXmlNode(node);
    ReadXmlAttrByte(node, "type", FRawType);
    ReadXmlAttrInt(node, "maxIout_mA", FMaxOutputCurrent_mA);
    ReadXmlAttrMilli(node, "inp_mV", FInputVoltage_V);
    ReadXmlAttrMilli(node, "out_mV", FOutputVoltage_V);
}

void TPowerSupply::ToXmlNode(pugi::xml_node node) const
{
    TNamed::ToXmlNode(node);
    WriteXmlAttrInt(node, "type", FRawType);
    WriteXmlAttrInt(node, "maxIout_mA", FMaxOutputCurrent_mA);
    WriteXmlAttrMilli(node, "inp_mV", FInputVoltage_V);
    WriteXmlAttrMilli(node, "out_mV", FOutputVoltage_V);
}
