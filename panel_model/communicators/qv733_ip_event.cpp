/*
 * Creates an IP communicator event with three targets, marked as the IP communicator's with the
 * given owner kind.
 */
#include "panel_model/communicators/qv733_ip_event.h"

TQV733IP_Event::TQV733IP_Event(EEventOwner_Type eOwner, quint8 eSubtype, const QString& eName, TNamed* owner)
    : TQVComm_Event(kTargets, eSubtype, eName, owner)
{
    SetCommType(EPanelCommunicator_Type::pcIP);
    SetEvtOwner(eOwner);
}
