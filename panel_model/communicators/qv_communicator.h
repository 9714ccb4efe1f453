#pragma once
// A fire-panel communicator: the generic communicator whose internal events are panel events.
#include "common/events/panel_communicator.h"
#include "panel_model/communicators/qv_comm_event.h"
#include "panel_model/enumerations/panel_types.h"

class TQVCommunicator : public TPanelCommunicator
{
public:
    using TPanelCommunicator::TPanelCommunicator;

    // The subtypes of the internal events that exist.
    SPanelEventSet_Type AvailableEvents() const;
    // The internal event at the index when it is a fire-panel event; nullptr otherwise.
    TQVComm_Event* GetEvent(quint16 idx) const;
};
