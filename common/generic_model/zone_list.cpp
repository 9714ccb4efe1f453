/*
 * Stores a fixed count of zone numbers with bounds-checked access to single slots, and writes and
 * reads them as a collection of zone children.
 */
#include "common/generic_model/zone_list.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_collection.h"

namespace {
void CheckSlot(int slot, qsizetype count)
{
    // For a list of 4, slots 0..3 pass and slot 4 throws with "(4)" in the message.
    if (slot < 0 || slot >= count) {
        throw QvException(QStringLiteral("Zone index out of range (%1)").arg(slot));
    }
}
} // namespace

quint16 TZoneList::Zone(int slot) const
{
    CheckSlot(slot, Fzones.size());
    return Fzones[slot];
}

void TZoneList::SetZone(int slot, quint16 zoneNumber)
{
    CheckSlot(slot, Fzones.size());
    Fzones[slot] = zoneNumber;
}

void TZoneList::ToXmlNode(pugi::xml_node parent) const
{
    WriteXmlCollection(parent, {.container = "zones", .item = "zone"}, Fzones,
                       [](pugi::xml_node child, quint16 zone) { WriteXmlAttrInt(child, "id", zone); });
}

void TZoneList::FromXmlNode(const pugi::xml_node& parent)
{
    ReadXmlCollection(parent, "zones", Fzones,
                      [](const pugi::xml_node& child, quint16& zone) { ReadXmlAttrWord(child, "id", zone); });
}
