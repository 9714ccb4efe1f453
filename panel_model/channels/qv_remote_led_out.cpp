/*
 * Defines the remote LED of a detector as kind REMOTE_LED with index -1. It resets to the common
 * default with Silenceable cleared, and finds its panel three owners above.
 */
#include "panel_model/channels/qv_remote_led_out.h"

TQVRemoteLedOut::TQVRemoteLedOut(const QString& name, TNamed* owner, quint8 nZones, quint8 nTriggerPts,
                                   bool networkAvailable, bool programmable)
    : TQVOutChannel(name, owner, -1, nZones, nTriggerPts, networkAvailable, programmable, EOutput_Type::otREMOTE_LED)
{
}

void TQVRemoteLedOut::SetAtDefault()
{
    ResetToDefault();
    Silenceable = false;
}

TTavrinPanel* TQVRemoteLedOut::GetPanel() const
{
    return PanelAbove(3);
}
