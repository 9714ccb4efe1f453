/*
 * Adds the double-knock flag to the general mask, written as "dbknk" after the base's attributes
 * and "evt" children.
 */
#include "common/events/zone_event_mask.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

void TZoneEventMask::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TGeneralEventMask::FromXmlNode(node);
    ReadXmlAttrBool(node, "dbknk", DoubleKnock);
}

void TZoneEventMask::ToXmlNode(pugi::xml_node node) const
{
    TGeneralEventMask::ToXmlNode(node);
    WriteXmlAttrBool(node, "dbknk", DoubleKnock);
}
