#pragma once
// A fire-panel communicator: the generic communicator whose internal events are panel events.
#include "common/panel_communicator.h"
#include "panel_model/panel_types.h"
#include "panel_model/qv_comm_event.h"

class TQVCommunicator : public TPanelCommunicator
{
public:
    using TPanelCommunicator::TPanelCommunicator;

    // The subtypes of the internal events that exist.
    SPanelEventSet_Type AvailableEvents() const;
    // The internal event at the index when it is a fire-panel event; nullptr otherwise.
    TQVComm_Event* GetEvent(quint16 idx) const;
};
