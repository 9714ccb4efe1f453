/*
 * A named, indexed delay whose seconds come from the constructor and are replaced by the "value"
 * attribute when read from XML.
 */
#include "common/generic_model/alarm_delay.h"

#include "common/xml/xml_attr.h"

TAlarmDelay::TAlarmDelay(const QString& name, TNamed* owner, int index, qint32 delayValue_s)
    : TNamedIndexed(name, owner, index), DelayValue(delayValue_s)
{
}

void TAlarmDelay::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrInt(node, "value", DelayValue);
}

void TAlarmDelay::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrInt(node, "value", DelayValue);
}
