/*
 * Reads and writes the four communicator-internal flags by walking one table that pairs each
 * attribute name with the flag it fills, so both directions use the same keys in the same order.
 */
#include "common/events/comm_internal_event_mask.h"

#include "common/xml/xml_attr.h"

namespace {
// One row per flag, so adding a flag to the mask takes one entry in kFlags and no other change
// here.
struct FlagKey {
    const char* key;
    bool TCommInternalEventMask::*flag;
};

// In the order they are written.
constexpr FlagKey kFlags[] = {
    {"internalAlarm", &TCommInternalEventMask::InternalAlarm},
    {"internalFault", &TCommInternalEventMask::InternalFault},
    {"internalLogicFault", &TCommInternalEventMask::InternalLogicFault},
    {"periodicTest", &TCommInternalEventMask::PeriodicTest},
};
} // namespace

void TCommInternalEventMask::FromXmlNode(const pugi::xml_node& node)
{
    for (const auto& [key, flag] : kFlags)
        ReadXmlAttrBool(node, key, this->*flag);
}

void TCommInternalEventMask::ToXmlNode(pugi::xml_node node) const
{
    WriteClassName(node);
    for (const auto& [key, flag] : kFlags)
        WriteXmlAttrBool(node, key, this->*flag);
}
