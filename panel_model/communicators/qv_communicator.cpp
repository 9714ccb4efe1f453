/*
 * Gives typed access to a communicator's internal events and collects the subtypes of those
 * events.
 */
#include "panel_model/communicators/qv_communicator.h"

SPanelEventSet_Type TQVCommunicator::AvailableEvents() const
{
    SPanelEventSet_Type events;
    for (quint16 idx = 0; idx < NumInternalEvents(); ++idx) {
        // An index whose event is not a fire-panel event gives nullptr here and adds nothing to
        // the result.
        if (const TQVComm_Event* event = GetEvent(idx))
            events.insert(event->evtSubtype());
    }
    return events;
}

TQVComm_Event* TQVCommunicator::GetEvent(quint16 idx) const
{
    // A null raw event also gives nullptr, because dynamic_cast of a null pointer is null.
    return dynamic_cast<TQVComm_Event*>(GetRawEvent(idx));
}
