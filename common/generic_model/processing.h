#pragma once
// How a zone or an input processes its events. XML: "dt", "useZoneSettings",
// "restorableWarning", "fast" and the child "eventDriven" holding the event-driven mask; each
// read when present.
#include "common/events/general_event_mask.h"

class TProcessing : public IXmlTaggable
{
public:
    TProcessing() = default;
    TProcessing(const TProcessing&) = default;
    TProcessing& operator=(const TProcessing&) = default;
    ~TProcessing() override = default;

    TGeneralEventMask& EventDriven() { return FEventDriven; }
    const TGeneralEventMask& EventDriven() const { return FEventDriven; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    bool UseZoneSettings = false;
    bool RestorableWarning = false;
    bool Fast = false;

private:
    TGeneralEventMask FEventDriven;
};
