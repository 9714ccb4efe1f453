/*
 * Defines the output of a multi-output module as kind MULTI_IO_MODULE. Its default is the common
 * output reset with Silenceable set. Its panel is looked up three owners above the channel.
 */
#include "panel_model/channels/qv_multi_output_module_out.h"

TQVMultiOutputModuleOut::TQVMultiOutputModuleOut(const QString& name, TNamed* owner, int index, quint8 nZones,
                                                   quint8 nTriggerPts, bool networkAvailable, bool programmable)
    : TQVOutChannel(name, owner, index, nZones, nTriggerPts, networkAvailable, programmable, EOutput_Type::otMULTI_IO_MODULE)
{
}

void TQVMultiOutputModuleOut::SetAtDefault()
{
    ResetToDefault();
    Silenceable = true;
}

TTavrinPanel* TQVMultiOutputModuleOut::GetPanel() const
{
    return PanelAbove(3);
}
