#pragma once
// An event of the PSTN communicator: 32 targets, one target per address-book entry.
#include "common/generic_model/generic_panel_types.h"
#include "panel_model/communicators/qv_comm_event.h"

class TQV733PSTN_Event : public TQVComm_Event
{
public:
    static constexpr quint8 kTargets = 32;

    TQV733PSTN_Event(EEventOwner_Type eOwner, quint8 eSubtype, const QString& eName, TNamed* owner);
};
