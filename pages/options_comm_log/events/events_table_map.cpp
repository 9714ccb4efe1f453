/*
 * Builds the map the events table is made from. BuildEventMaps lists one target column for each
 * address-book entry of each communicator, in communicator order, so a communicator's columns sit
 * next to each other. It lists one row for each event kind that the panel or any communicator has,
 * in kind order. The other functions answer questions about one row and one column: the first
 * event of a type, the first event an entry accepts, and whether the whole row is allowed. The
 * rows and columns only point at events and entries in the panel. The map must be rebuilt whenever
 * those change.
 */
#include "pages/options_comm_log/events/events_table_map.h"

#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv_communicator.h"
#include "panel_model/panel/qv_panel.h"

namespace {
// The names are indexed by the kind's ordinal, and ordinal 0 has no name.
constexpr const char* kKindNames[] = {
    nullptr,           "Auto Alarm",  "Auto Fault", "Auto Logic Fault",   "Panel Alarm", "Panel Delay to Alarm",
    "Panel Warning",   "Panel Fault", "Panel Test", "AC Mains Fault",     "Low Battery", "No Battery",
    "Panel Output Fault", "Loop Fault", "Earth Fault", "Network Fault", "Periodic Report",
};

bool PresentAndEnabled(const TQVCommunicator& communicator)
{
    return communicator.Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}

bool Valid(const TQVCommunicator& communicator, int idx)
{
    // The index is narrowed to quint8, so it must stay within 0-255.
    const TPnlCmmAddBkEntry* entry = communicator.GetAddressBookEntry(quint8(idx));
    return entry != nullptr && entry->IsValid();
}

// The dialler's own kinds: auto alarm, auto fault and auto logic fault.
bool DiallerKind(EPanelEvent_Type kind)
{
    return kind == EPanelEvent_Type::peAUTO_ALARM || kind == EPanelEvent_Type::peAUTO_FAULT
           || kind == EPanelEvent_Type::peAUTO_LOGIC_FAULT;
}

// The panel's own events that the rows hold. The first family's list also holds the network
// events, which belong to the network tab: sharing a row with the panel's events, their empty
// codes would be shown and stored over the panel's. It also holds the panel's own PSTN and IP
// events of the dialler's kinds 1-3, which no page carries: what reaches the dialler for those
// kinds is its own events' part of the PSTN board image, so rows 01-03 hold the communicators'
// own events alone. Both stay in the model and the file as they are.
QList<TQVComm_Event*> PanelOwnEvents(const TQVPanel& panel)
{
    QList<TQVComm_Event*> events;
    for (quint16 e = 0; e < panel.NUM_EVENTS(); ++e) {
        TQVComm_Event* event = panel.GetQVEvent(e);
        if (event != nullptr && event->evtOwner() == EEventOwner_Type::evoPANEL && !DiallerKind(event->evtSubtype()))
            events.append(event);
    }
    return events;
}
}  // namespace

const char* EventKindName(EPanelEvent_Type kind)
{
    const auto ordinal = EnumOrdinal(kind);
    // An ordinal past the table's end also has no name, just like ordinal 0.
    return ordinal < std::size(kKindNames) ? kKindNames[ordinal] : nullptr;
}

SEventsTableMap BuildEventMaps(const TQVPanel& panel)
{
    SEventsTableMap map;
    const QList<TQVComm_Event*> panelEvents = PanelOwnEvents(panel);
    SPanelEventSet_Type kinds;
    for (const TQVComm_Event* event : panelEvents)
        kinds.insert(event->evtSubtype());
    for (quint8 c = 0; c < panel.NUM_COMMUNICATORS(); ++c) {
        const TQVCommunicator* communicator = panel.GetCommunicator(c);
        if (communicator == nullptr)
            continue;
        const SPanelEventSet_Type own = communicator->AvailableEvents();
        // Only kinds up to the periodic report are considered, both for collecting and, below, for
        // building rows.
        for (int k = 0; k <= EnumOrdinal(EPanelEvent_Type::pePERIODIC_REPORT); ++k) {
            if (own.contains(EPanelEvent_Type(k)))
                kinds.insert(EPanelEvent_Type(k));
        }
        const EPanelCommunicator_Type type = communicator->Communicator_Type();
        const bool ip = type == EPanelCommunicator_Type::pcIP;
        for (int idx = 0; idx < communicator->NUM_ENTRIES_ADDRESS_BOOK(); ++idx) {
            STargetColumn column;
            column.type = type;
            column.communicator = c;
            // A PSTN column is always listed with its one-based number as its header. It only gets
            // an entry, and so only shows, when its communicator is present and enabled and the
            // entry is valid.
            if (!ip) {
                column.header = QString::number(idx + 1);
                if (PresentAndEnabled(*communicator) && Valid(*communicator, idx))
                    column.entry = communicator->GetAddressBookEntry(quint8(idx));
            } else if (idx == 0 && PresentAndEnabled(*communicator) && (Valid(*communicator, 0) || Valid(*communicator, 2))) {
                column.entry = communicator->GetAddressBookEntry(0);
            }
            map.targets.push_back(column);
        }
    }
    for (int k = 0; k <= EnumOrdinal(EPanelEvent_Type::pePERIODIC_REPORT); ++k) {
        const auto kind = EPanelEvent_Type(k);
        if (!kinds.contains(kind))
            continue;
        SEventRow row;
        row.kind = kind;
        // The panel's own events come first in each row, then the communicators' events in
        // communicator order.
        for (TQVComm_Event* event : panelEvents) {
            if (event->evtSubtype() == kind)
                row.events.append(event);
        }
        for (quint8 c = 0; c < panel.NUM_COMMUNICATORS(); ++c) {
            const TQVCommunicator* communicator = panel.GetCommunicator(c);
            if (communicator == nullptr || !communicator->AvailableEvents().contains(kind))
                continue;
            const int count = communicator->AvailableEvents().size();
            // Only events below both the number of available kinds and the internal event count
            // are searched. For example, a communicator with 3 available kinds and 10 internal
            // events has only events 0-2 checked.
            for (int e = 0; e < count && e < communicator->NumInternalEvents(); ++e) {
                TQVComm_Event* event = communicator->GetEvent(quint16(e));
                if (event != nullptr && event->evtSubtype() == kind)
                    row.events.append(event);
            }
        }
        map.rows.push_back(row);
    }
    return map;
}

bool EntryAccepts(const TPnlCmmAddBkEntry& entry, const TQVComm_Event& event)
{
    // Each entry type applies its own filter to the event's trigger mask, and an entry of any
    // other type accepts nothing.
    if (const auto* pstn = dynamic_cast<const TQV733PstnAddBkEntry*>(&entry))
        return pstn->isGoodForEvents(event.Trigger_Mask);
    if (const auto* ip = dynamic_cast<const TQV733IpAddBkEntry*>(&entry))
        return ip->isGoodForEvents(event.Trigger_Mask);
    return false;
}

TQVComm_Event* FirstEventOf(const SEventRow& row, EPanelCommunicator_Type type)
{
    for (TQVComm_Event* event : row.events) {
        if (event->CommType() == type)
            return event;
    }
    return nullptr;
}

TQVComm_Event* FirstAcceptedEvent(const SEventRow& row, const STargetColumn& column)
{
    if (column.entry == nullptr)
        return nullptr;
    for (TQVComm_Event* event : row.events) {
        if (event->CommType() == column.type && EntryAccepts(*column.entry, *event))
            return event;
    }
    return nullptr;
}

ETargetState TargetState(const SEventRow& row, const STargetColumn& column)
{
    bool any = false;
    for (const TQVComm_Event* event : row.events) {
        if (event->CommType() != column.type)
            continue;
        any = true;
        // One refused event, or an event while the column has no entry, is enough to refuse the
        // whole cell.
        if (column.entry == nullptr || !EntryAccepts(*column.entry, *event))
            return ETargetState::Refused;
    }
    // An allowed cell needs at least one event of the column's type, and every one of them must be
    // accepted.
    return any ? ETargetState::Allowed : ETargetState::NoEvent;
}
