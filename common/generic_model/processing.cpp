/*
 * Serializes the processing flags of a zone or an input, with its event-driven mask held as a
 * child element.
 */
#include "common/generic_model/processing.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

void TProcessing::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    ReadXmlAttrBool(node, "useZoneSettings", UseZoneSettings);
    // Without an "eventDriven" child, the mask keeps its current contents.
    if (const pugi::xml_node child = node.child("eventDriven"))
        FEventDriven.FromXmlNode(child);
    ReadXmlAttrBool(node, "restorableWarning", RestorableWarning);
    ReadXmlAttrBool(node, "fast", Fast);
}

void TProcessing::ToXmlNode(pugi::xml_node node) const
{
    WriteClassName(node);
    WriteXmlAttrBool(node, "useZoneSettings", UseZoneSettings);
    WriteXmlAttrBool(node, "restorableWarning", RestorableWarning);
    WriteXmlAttrBool(node, "fast", Fast);
    // The mask goes into a new child element, which FromXmlNode reads back with node.child.
    FEventDriven.ToXmlNode(node.append_child("eventDriven"));
}
