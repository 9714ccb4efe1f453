/*
 * Builds a PSTN communicator event with 32 targets, setting its communicator type and owner.
 */
#include "panel_model/communicators/qv733_pstn_event.h"

TQV733PSTN_Event::TQV733PSTN_Event(EEventOwner_Type eOwner, quint8 eSubtype, const QString& eName, TNamed* owner)
    : TQVComm_Event(kTargets, eSubtype, eName, owner)
{
    SetCommType(EPanelCommunicator_Type::pcPSTN);
    SetEvtOwner(eOwner);
}
