#pragma once
// The trigger mask of a communicator event: six masks, created and freed with it.
// XML: "dt", then the children "general", "zone", "point", "network", "panel", "commInternal";
// a mask whose child is absent is left as it was.
#include "common/events/comm_internal_event_mask.h"
#include "common/events/general_event_mask.h"
#include "common/events/panel_event_mask.h"
#include "common/events/zone_event_mask.h"

class TGlobalEventMask : public IXmlTaggable
{
public:
    TGlobalEventMask() = default;
    TGlobalEventMask(const TGlobalEventMask&) = default;
    TGlobalEventMask& operator=(const TGlobalEventMask&) = default;
    ~TGlobalEventMask() override = default;

    TGeneralEventMask& General() { return FGeneral; }
    const TGeneralEventMask& General() const { return FGeneral; }
    TZoneEventMask& Zone() { return FZone; }
    const TZoneEventMask& Zone() const { return FZone; }
    TGeneralEventMask& Point() { return FPoint; }
    const TGeneralEventMask& Point() const { return FPoint; }
    TPanelEventMask& Panel() { return FPanel; }
    const TPanelEventMask& Panel() const { return FPanel; }
    TGeneralEventMask& Network() { return FNetwork; }
    const TGeneralEventMask& Network() const { return FNetwork; }
    TCommInternalEventMask& CommInternal() { return FCommInternal; }
    const TCommInternalEventMask& CommInternal() const { return FCommInternal; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    TGeneralEventMask FGeneral;
    TZoneEventMask FZone;
    TGeneralEventMask FPoint;
    TPanelEventMask FPanel;
    TGeneralEventMask FNetwork;
    TCommInternalEventMask FCommInternal;
};
