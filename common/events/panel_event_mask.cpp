/*
 * Extends the general mask with seven panel-fault flags. They are read and written after the base
 * mask's attributes and "evt" children, through the same name-to-member table pattern as the other
 * masks.
 */
#include "common/events/panel_event_mask.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

namespace {
struct FlagKey {
    const char* key;
    bool TPanelEventMask::*flag;
};

// In the order they are written.
constexpr FlagKey kFlags[] = {
    {"fault_220V", &TPanelEventMask::Fault_220V}, {"lowBattery", &TPanelEventMask::Low_Battery},
    {"noBattery", &TPanelEventMask::No_Battery},  {"outputFlt", &TPanelEventMask::OutputFault},
    {"loopFault", &TPanelEventMask::LoopFault},   {"earthFault", &TPanelEventMask::EarthFault},
    {"rs485Fault", &TPanelEventMask::Rs485Fault},
};
} // namespace

void TPanelEventMask::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    // The base runs first and rebuilds both event sets, then the panel flags are taken from
    // attributes of the same element.
    TGeneralEventMask::FromXmlNode(node);
    for (const auto& [key, flag] : kFlags)
        ReadXmlAttrBool(node, key, this->*flag);
}

void TPanelEventMask::ToXmlNode(pugi::xml_node node) const
{
    // The base writes the class name, its five flags and its "evt" children, and the seven panel
    // flags are then added as attributes of the same node.
    TGeneralEventMask::ToXmlNode(node);
    for (const auto& [key, flag] : kFlags)
        WriteXmlAttrBool(node, key, this->*flag);
}
