#pragma once
// An event of the IP communicator: 3 targets, one target per receiver.
#include "common/generic_model/generic_panel_types.h"
#include "panel_model/communicators/qv_comm_event.h"

class TQV733IP_Event : public TQVComm_Event
{
public:
    static constexpr quint8 kTargets = 3;

    TQV733IP_Event(EEventOwner_Type eOwner, quint8 eSubtype, const QString& eName, TNamed* owner);
};
