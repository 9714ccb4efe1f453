/*
 * Reads and writes the six event masks, each under its own child element, through one visitor so
 * reading and writing share the same names and order.
 */
#include "common/events/global_event_mask.h"

namespace {
// Each mask with its child element, in the order they are written.
template <class Global, class Visit>
void ForEachMask(Global& global, Visit visit)
{
    // The template serves both the const writer and the non-const reader, because Global deduces
    // as either a const or a non-const mask.
    visit("general", global.General());
    visit("zone", global.Zone());
    visit("point", global.Point());
    visit("network", global.Network());
    visit("panel", global.Panel());
    visit("commInternal", global.CommInternal());
}
} // namespace

void TGlobalEventMask::FromXmlNode(const pugi::xml_node& node)
{
    ForEachMask(*this, [&node](const char* key, IXmlTaggable& mask) {
        if (const pugi::xml_node child = node.child(key))
            mask.FromXmlNode(child);
    });
}

void TGlobalEventMask::ToXmlNode(pugi::xml_node node) const
{
    WriteClassName(node);
    ForEachMask(*this, [&node](const char* key, const IXmlTaggable& mask) { mask.ToXmlNode(node.append_child(key)); });
}
