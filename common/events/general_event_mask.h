#pragma once
// Which events trigger something (an output, a communicator report, a zone's processing): the
// events this mask offers (AvaialableEvents), those switched on (Events), and five flags.
//
// XML: "dt", "alarm", "pralm", "warng", "fault", "wktst", then one child "evt" per available
// event in enumeration order with "id" (the ordinal) and "set". Reading takes the flags when
// present and rebuilds both sets from the "evt" children alone (an "id" outside the
// enumeration is ignored).
#include "common/events/general_event.h"
#include "common/xml/xml_taggable.h"

class TGeneralEventMask : public IXmlTaggable
{
public:
    TGeneralEventMask() = default;
    TGeneralEventMask(const TGeneralEventMask&) = default;
    TGeneralEventMask& operator=(const TGeneralEventMask&) = default;
    ~TGeneralEventMask() override = default;

    const TGeneralEventSet& Events() const { return Fevents; }
    const TGeneralEventSet& AvaialableEvents() const { return FAvailableEvents; }
    void SetAvaialableEvents(const TGeneralEventSet& events);

    // Switches an available event on or off; an event this mask does not offer is left alone.
    void SetEvent(EGeneralEvent_Type event, bool on);
    bool isEventSet(EGeneralEvent_Type event) const { return Fevents.Has(event); }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    bool Warning = false;
    bool Fault = false;
    bool Prealarm = false;
    bool Alarm = false;
    bool WalkTest = false;

private:
    TGeneralEventSet FAvailableEvents;
    TGeneralEventSet Fevents;
};
