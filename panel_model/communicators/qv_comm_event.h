#pragma once
// A fire-panel communicator event: the generic event whose subtype is a panel event, with the
// defaults of each panel event (Contact-ID and SIA codes, the state that triggers it) in one
// table.
#include "common/events/comm_event.h"
#include "panel_model/enumerations/panel_types.h"

class TGlobalEventMask;

// The defaults of a panel event: Contact-ID as its three hexadecimal characters (the digit 0 of
// an event code written "A"), SIA as its two letters, and the trigger-mask bit it switches on.
struct SEventDefaults {
    const char* ContactId;
    const char* Sia;
    void (*SwitchOnTrigger)(TGlobalEventMask& mask);
};

// The defaults of a subtype, chosen by its low 7 bits; nullptr for peNONE and for subtypes
// beyond pePERIODIC_REPORT.
const SEventDefaults* DefaultsOfEvent(std::uint8_t subtype);

class TQVComm_Event : public TComm_Event
{
public:
    using TComm_Event::TComm_Event;

    EPanelEvent_Type evtSubtype() const { return static_cast<EPanelEvent_Type>(RawEvtSubtype()); }

    // The Contact-ID code of the subtype, stored as the number its hexadecimal text spells
    // ("11A" is 0x11A); a subtype without defaults leaves the code unchanged.
    void defaultTheCID();
    // The SIA code of the subtype as its two ASCII letters; likewise.
    void defaultTheSIA();
    // Switches on the trigger-mask bit of the subtype (the communicator's own alarm, fault,
    // logic fault or periodic test, or the panel state of that name); likewise.
    void defaultTheTrigger();
};
