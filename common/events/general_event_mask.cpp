/*
 * Keeps two event sets, the events the mask offers and those switched on, and keeps the
 * switched-on set inside the offered one. Narrowing the offer drops events no longer offered, and
 * switching on an event that is not offered does nothing. Five plain flags are read and written
 * through a name-to-member table like the other masks.
 */
#include "common/events/general_event_mask.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

namespace {
struct FlagKey {
    const char* key;
    bool TGeneralEventMask::*flag;
};

// In the order they are written.
constexpr FlagKey kFlags[] = {
    {"alarm", &TGeneralEventMask::Alarm}, {"pralm", &TGeneralEventMask::Prealarm}, {"warng", &TGeneralEventMask::Warning},
    {"fault", &TGeneralEventMask::Fault}, {"wktst", &TGeneralEventMask::WalkTest},
};
} // namespace

// Events outside the new offer are removed from the switched-on set, and newly offered events
// start off. For example, offering {alarm, fault} with alarm on and then offering {fault} excludes
// alarm.
void TGeneralEventMask::SetAvaialableEvents(const TGeneralEventSet& events)
{
    FAvailableEvents = events;
    for (int ordinal = 0; ordinal < kGeneralEventCount; ++ordinal) {
        const auto event = static_cast<EGeneralEvent_Type>(ordinal);
        if (!events.Has(event))
            Fevents.Exclude(event);
    }
}

void TGeneralEventMask::SetEvent(EGeneralEvent_Type event, bool on)
{
    if (!FAvailableEvents.Has(event))
        return;
    if (on)
        Fevents.Include(event);
    else
        Fevents.Exclude(event);
}

void TGeneralEventMask::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    for (const auto& [key, flag] : kFlags)
        ReadXmlAttrBool(node, key, this->*flag);
    // Both sets are cleared before the "evt" loop, so a file with no "evt" child leaves the mask
    // offering nothing, whatever it offered before.
    FAvailableEvents.Clear();
    Fevents.Clear();
    for (const pugi::xml_node& evt : node.children("evt")) {
        qint64 id = -1;
        if (!ReadXmlAttrInt64(evt, "id", id) || id < 0 || id >= kGeneralEventCount)
            continue;
        const auto event = static_cast<EGeneralEvent_Type>(id);
        // The event is offered before SetEvent runs, since SetEvent ignores events that are not
        // offered. For example, <evt id="1" set="true"/> offers and switches on etALARM, while an
        // "evt" without "set" is offered but stays off.
        FAvailableEvents.Include(event);
        bool on = false;
        if (ReadXmlAttrBool(evt, "set", on))
            SetEvent(event, on);
    }
}

void TGeneralEventMask::ToXmlNode(pugi::xml_node node) const
{
    WriteClassName(node);
    for (const auto& [key, flag] : kFlags)
        WriteXmlAttrBool(node, key, this->*flag);
    for (int ordinal = 0; ordinal < kGeneralEventCount; ++ordinal) {
        const auto event = static_cast<EGeneralEvent_Type>(ordinal);
        if (!FAvailableEvents.Has(event))
            continue;
        pugi::xml_node evt = node.append_child("evt");
        WriteXmlAttrInt(evt, "id", ordinal);
        WriteXmlAttrBool(evt, "set", Fevents.Has(event));
    }
}
