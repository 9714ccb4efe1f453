/*
 * Owns the address-book entries and internal events in vectors of owned pointers that are sized in
 * the constructor and filled by subclasses through the protected setters. Lookups return nullptr
 * outside the vectors, while the setters throw. Reading goes through the device base first, then
 * the communicator's own attributes, supervision and address book, and finally the internal events
 * matched by subtype.
 */
#include "common/events/panel_communicator.h"

#include "common/real_time/real_time_clock.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_collection.h"
#include "common/xml/xml_date_time.h"

namespace {
// Returns nullptr both for an index past the end and for a slot that has not been filled yet.
template <class Item>
Item* ItemAt(const std::vector<std::unique_ptr<Item>>& items, std::size_t idx)
{
    return idx < items.size() ? items[idx].get() : nullptr;
}

// Throws a QvException naming the kind and the index, for example "Internal event index out of
// range (5)" for idx 5 with five slots. An in-range call replaces any item already in the slot,
// and the unique_ptr frees the old one.
template <class Item>
void PutItem(std::vector<std::unique_ptr<Item>>& items, quint8 idx, std::unique_ptr<Item> item, const char* what)
{
    if (idx >= items.size()) {
        throw QvException(QStringLiteral("%1 index out of range (%2)").arg(QLatin1String(what)).arg(idx));
    }
    items[idx] = std::move(item);
}
} // namespace

// Both vectors are sized here and never resized, so NUM_ENTRIES_ADDRESS_BOOK and NumInternalEvents
// keep the constructor's counts for the communicator's whole life.
TPanelCommunicator::TPanelCommunicator(const QString& name, TNamed* owner, int index, EPanelCommunicator_Type commType,
                                       quint8 numAddressBookEntries, quint8 numInternalEvents, quint8 numFws)
    : TElectronicDevice(name, owner, index, numFws),
      SupervisionStartTime(RealTimeClock::System().WallNow()), Fcommunicator_type(commType),
      FAddressBook(numAddressBookEntries), FinternalEvents(numInternalEvents)
{
    SetAlarmCurrent_mA(100);
    SetStbyCurrent_mA(100);
}

TPanelCommunicator::~TPanelCommunicator() = default;

TPnlCmmAddBkEntry* TPanelCommunicator::GetAddressBookEntry(quint8 idx) const
{
    return ItemAt(FAddressBook, idx);
}

TComm_Event* TPanelCommunicator::GetRawEvent(quint16 idx) const
{
    return ItemAt(FinternalEvents, idx);
}

void TPanelCommunicator::SetAddressBookEntry(quint8 idx, std::unique_ptr<TPnlCmmAddBkEntry> entry)
{
    PutItem(FAddressBook, idx, std::move(entry), "Address book entry");
}

void TPanelCommunicator::SetInternalEvent(quint8 idx, std::unique_ptr<TComm_Event> event)
{
    PutItem(FinternalEvents, idx, std::move(event), "Internal event");
}

void TPanelCommunicator::FromXmlNode(const pugi::xml_node& node)
{
    TElectronicDevice::FromXmlNode(node);
    ReadXmlAttrEnum(node, "type", Fcommunicator_type);
    ReadXmlAttrEnum(node, "presence", Presence);
    ReadXmlAttrBool(node, "almEvts", AlarmEventsEnabled);
    ReadXmlAttrBool(node, "fltEvts", FaultEventsEnabled);
    // "start" is looked for only inside "supervision". Without it, the start time taken at
    // construction is kept.
    if (const pugi::xml_node supervision = node.child("supervision")) {
        ReadXmlAttrBool(supervision, "enab", SupervisionEnabled);
        ReadXmlAttrInt(supervision, "period_s", SupervisionPeriod_s);
        if (const pugi::xml_node start = supervision.child("start")) {
            SupervisionStartTime = ReadXmlDateTime(start);
        }
    }
    ReadXmlCollection(node, "addrBook", FAddressBook);
    // Internal events are matched by kind, so a file keeps its meaning when the order of the
    // events changes between versions.
    pugi::xml_node child = node.child("internalEvents").first_child();
    // The loop stops at whichever ends first, the file's children or the slot count. With four
    // slots and six children, only the first four children are looked at, even if a later one has
    // a matching subtype.
    for (std::size_t i = 0; child && i < FinternalEvents.size(); ++i, child = child.next_sibling()) {
        quint8 subtype = 0;
        // A child without "subtype" uses up a loop turn but changes no event.
        if (!ReadXmlAttrByte(child, "subtype", subtype)) {
            continue;
        }
        // Only the first event with a matching subtype is updated and empty slots are passed over,
        // so a subtype that no slot holds changes nothing.
        for (const auto& event : FinternalEvents) {
            if (event && event->RawEvtSubtype() == subtype) {
                event->FromXmlNode(child);
                break;
            }
        }
    }
}

void TPanelCommunicator::ToXmlNode(pugi::xml_node node) const
{
    TElectronicDevice::ToXmlNode(node);
    WriteXmlAttrEnum(node, "type", Fcommunicator_type);
    WriteXmlAttrEnum(node, "presence", Presence);
    WriteXmlAttrBool(node, "almEvts", AlarmEventsEnabled);
    WriteXmlAttrBool(node, "fltEvts", FaultEventsEnabled);
    // Supervision is written even when it is disabled, so reading the file back restores its
    // period, flag and start time.
    pugi::xml_node supervision = node.append_child("supervision");
    WriteXmlAttrInt(supervision, "period_s", SupervisionPeriod_s);
    WriteXmlAttrBool(supervision, "enab", SupervisionEnabled);
    WriteXmlDateTime("start", supervision, SupervisionStartTime);
    WriteXmlCollection(node, {.container = "addrBook", .item = "entry"}, FAddressBook);
    WriteXmlCollection(node, {.container = "internalEvents", .item = "event"}, FinternalEvents);
}
