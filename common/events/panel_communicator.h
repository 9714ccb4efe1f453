#pragma once
// A communicator of a panel (the PSTN dialler or the IP board): whether it is fitted, its
// address book, its own events and the periodic test call. The fire-panel subclasses create
// the address-book entries and the internal events in the slots, whose number never changes.
//
// XML: "type", "presence", "almEvts", "fltEvts"; "supervision" with "period_s", "enab" and the
// date-time child "start"; "addrBook" with one "entry" per entry; "internalEvents" with one
// "event" per event. Entries are read by position, internal events by their subtype.
#include "common/events/comm_event.h"
#include "common/events/pnl_cmm_add_bk_entry.h"
#include "common/generic_model/electronic_device.h"
#include "common/generic_model/generic_panel_types.h"

#include <QDateTime>
#include <memory>
#include <vector>

class TPanelCommunicator : public TElectronicDevice
{
public:
    // Not present, alarm and fault events off, supervision off with period 0 starting now,
    // no own supply, 100 mA alarm and standby current; every slot empty.
    TPanelCommunicator(const QString& name, TNamed* owner, int index, EPanelCommunicator_Type commType,
                       quint8 numAddressBookEntries, quint8 numInternalEvents, quint8 numFws);
    ~TPanelCommunicator() override;

    EPanelCommunicator_Type Communicator_Type() const { return Fcommunicator_type; }
    quint8 NUM_ENTRIES_ADDRESS_BOOK() const { return static_cast<quint8>(FAddressBook.size()); }
    quint8 NumInternalEvents() const { return static_cast<quint8>(FinternalEvents.size()); }

    // The entry or event at a position; nullptr for a position not below the count.
    TPnlCmmAddBkEntry* GetAddressBookEntry(quint8 idx) const;
    TComm_Event* GetRawEvent(quint16 idx) const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    Epresence_Type Presence = Epresence_Type::prtNOT_PRESENT;
    bool AlarmEventsEnabled = false;
    bool FaultEventsEnabled = false;
    QDateTime SupervisionStartTime;
    qint32 SupervisionPeriod_s = 0;
    bool SupervisionEnabled = false;

protected:
    // The subclass fills every slot once; a slot outside the book raises an exception.
    void SetAddressBookEntry(quint8 idx, std::unique_ptr<TPnlCmmAddBkEntry> entry);
    void SetInternalEvent(quint8 idx, std::unique_ptr<TComm_Event> event);

private:
    EPanelCommunicator_Type Fcommunicator_type;
    std::vector<std::unique_ptr<TPnlCmmAddBkEntry>> FAddressBook;
    std::vector<std::unique_ptr<TComm_Event>> FinternalEvents;
};
