/*
 * Resets a reminder time to its defaults and carries it to and from XML.
 */
#include "panel_model/options/reminder_time.h"

#include "common/xml/xml_attr.h"

void TReminderTime::SetAtDefault()
{
    Enabled = false;
    Hours = 0;
    Minutes = 0;
}

void TReminderTime::FromXmlNode(const pugi::xml_node& node)
{
    if (!node)
        return;
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrBool(node, "enabled", Enabled);
    // The hours and minutes are read into bytes as stored and are written back as plain integers.
    ReadXmlAttrByte(node, "hh", Hours);
    ReadXmlAttrByte(node, "mm", Minutes);
}

void TReminderTime::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrBool(node, "enabled", Enabled);
    WriteXmlAttrInt(node, "hh", Hours);
    WriteXmlAttrInt(node, "mm", Minutes);
}
