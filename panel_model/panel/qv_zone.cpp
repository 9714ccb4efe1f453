/*
 * Implements a fire zone that owns one communicator event per communicator slot of its panel. The
 * constructor creates these events from each communicator's kind, so the panel's communicators
 * must exist before any zone is made. The accessors return the first event of a given kind. The
 * XML methods save and load the events in slot order under "commsEvents", relying on the slot
 * vector the constructor built.
 */
#include "panel_model/panel/qv_zone.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr_cursor.h"
#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/communicators/qv733_pstn_event.h"

TQVZone::TQVZone(const QString& name, TTavrinPanel* panel, int index) : TZone(name, panel, index)
{
    const QString number = QString::number(index + 1);
    // A null panel gives zero slots, so the loop never dereferences it and the zone has no events.
    const quint8 communicators = panel ? panel->NUM_COMMUNICATORS() : 0;
    FCommunicatorsEvent.resize(communicators);
    for (quint8 slot = 0; slot < communicators; ++slot) {
        const TPanelCommunicator* communicator = panel->GetRawCommunicator(slot);
        if (communicator == nullptr)
            throw QvException(QStringLiteral("Error: Communicators not created before creating zones for the panel"));
        // The subtype is the zero-based zone index, while the event's name uses the one-based
        // number; index 0 gives subtype 0 and "Zone 1". An index above 255 is cut to 8 bits.
        const auto subtype = static_cast<quint8>(index);
        switch (communicator->Communicator_Type()) {
        case EPanelCommunicator_Type::pcPSTN:
            FCommunicatorsEvent[slot] = std::make_unique<TQV733PSTN_Event>(
                EEventOwner_Type::evoZONE, subtype, QStringLiteral("PSTN Evt for Zone ") + number, this);
            break;
        case EPanelCommunicator_Type::pcIP:
            FCommunicatorsEvent[slot] = std::make_unique<TQV733IP_Event>(
                EEventOwner_Type::evoZONE, subtype, QStringLiteral("IP Evt for Zone ") + number, this);
            break;
        // Any other communicator kind leaves its slot null; EventOf, CommunicatorEvent and both
        // XML methods tolerate null slots.
        default:
            break;
        }
    }
    FRtStatus.SetHistoryLogActive(true);
}

TQVZone::~TQVZone() = default;

TTavrinPanel* TQVZone::GetPanel() const
{
    return ParentAs<TTavrinPanel>();
}

TQVComm_Event* TQVZone::EventOf(EPanelCommunicator_Type kind) const
{
    for (const auto& event : FCommunicatorsEvent) {
        if (event && event->CommType() == kind)
            return event.get();
    }
    return nullptr;
}

TQV733PSTN_Event* TQVZone::Pstn_Events() const
{
    return dynamic_cast<TQV733PSTN_Event*>(EventOf(EPanelCommunicator_Type::pcPSTN));
}

TQV733IP_Event* TQVZone::IP_Events() const
{
    return dynamic_cast<TQV733IP_Event*>(EventOf(EPanelCommunicator_Type::pcIP));
}

void TQVZone::SetAtDefault()
{
    SetEnabled(true);
}

void TQVZone::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    // A missing node leaves the zone untouched. A node without "commsEvents" still loads the
    // generic zone fields.
    if (!node)
        return;
    TZone::FromXmlNode(node);
    const pugi::xml_node events = node.child("commsEvents");
    if (!events)
        return;
    std::size_t slot = 0;
    // Element children fill slots in order. Non-element children are skipped without using a slot,
    // and elements beyond the slot count are ignored. A null slot still uses up its element, which
    // keeps later slots aligned with what ToXmlNode wrote.
    for (const pugi::xml_node child : events.children()) {
        if (slot >= FCommunicatorsEvent.size())
            break;
        if (child.type() != pugi::node_element)
            continue;
        if (const auto& event = FCommunicatorsEvent[slot++])
            event->FromXmlNode(child);
    }
}

void TQVZone::ToXmlNode(pugi::xml_node node) const
{
    TZone::ToXmlNode(node);
    // A zone with no slots writes no "commsEvents" node, which FromXmlNode reads back as nothing
    // to load.
    if (FCommunicatorsEvent.empty())
        return;
    pugi::xml_node events = node.append_child("commsEvents");
    // A slot without an event keeps its place, so the events read back into their own slots.
    for (const auto& event : FCommunicatorsEvent) {
        pugi::xml_node child = events.append_child("event");
        if (event)
            event->ToXmlNode(child);
    }
}
