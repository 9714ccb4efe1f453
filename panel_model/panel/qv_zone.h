#pragma once
// A fire zone: the generic zone with its live status and one communicator event per
// communicator of the panel (the zone's alarm as the PSTN dialler and the IP board report it).
// XML after the generic zone: "commsEvents" with one "event" per communicator slot, read back
// by position.
#include "common/generic_model/zone.h"
#include "common/real_time/real_time_status.h"
#include "panel_model/communicators/qv_comm_event.h"

#include <memory>
#include <vector>

class TQV733IP_Event;
class TQV733PSTN_Event;
class TTavrinPanel;

class TQVZone : public TZone
{
public:
    // One event per communicator slot of the panel: "PSTN Evt for Zone <n>" or "IP Evt for
    // Zone <n>" with the zone index as subtype, no event for another kind. A panel whose
    // communicators are not made yet raises "Error: Communicators not created before creating
    // zones for the panel".
    TQVZone(const QString& name, TTavrinPanel* panel, int index);
    ~TQVZone() override;

    TTavrinPanel* GetPanel() const;
    TRealTimeStatus& RtStatus() const { return FRtStatus; }
    // The event of the first slot whose event reports through that kind of communicator.
    TQV733PSTN_Event* Pstn_Events() const;
    TQV733IP_Event* IP_Events() const;
    int NumCommunicatorEvents() const { return static_cast<int>(FCommunicatorsEvent.size()); }
    TQVComm_Event* CommunicatorEvent(int slot) const { return FCommunicatorsEvent.at(static_cast<std::size_t>(slot)).get(); }

    // Enabled; nothing else changes.
    void SetAtDefault() override;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    TQVComm_Event* EventOf(EPanelCommunicator_Type kind) const;

    std::vector<std::unique_ptr<TQVComm_Event>> FCommunicatorsEvent;
    mutable TRealTimeStatus FRtStatus;
};
