/*
 * Builds a base output with index -1 and output type otBASE. Its reset makes it silenceable and
 * alarm-activated, and it finds its panel four owners up.
 */
#include "panel_model/channels/qv_device_base_out.h"

TQVDeviceBaseOut::TQVDeviceBaseOut(const QString& name, TNamed* owner, quint8 nZones, quint8 nTriggerPts,
                                   bool networkAvailable, bool programmable)
    : TQVOutChannel(name, owner, -1, nZones, nTriggerPts, networkAvailable, programmable, EOutput_Type::otBASE)
{
}

void TQVDeviceBaseOut::SetAtDefault()
{
    ResetToDefault();
    Silenceable = true;
    OptionsPanel().Alarm = true;
}

TTavrinPanel* TQVDeviceBaseOut::GetPanel() const
{
    return PanelAbove(4);
}
