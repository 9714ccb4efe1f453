/*
 * Defines the output of an output module as kind OUTPUT_MODULE. It resets to the common default
 * with Silenceable set, and finds its panel three owners above the channel.
 */
#include "panel_model/channels/qv_single_output_module_out.h"

TQVSingleOutputModuleOut::TQVSingleOutputModuleOut(const QString& name, TNamed* owner, int index, quint8 nZones,
                                                   quint8 nTriggerPts, bool networkAvailable, bool programmable)
    : TQVOutChannel(name, owner, index, nZones, nTriggerPts, networkAvailable, programmable, EOutput_Type::otOUTPUT_MODULE)
{
}

void TQVSingleOutputModuleOut::SetAtDefault()
{
    ResetToDefault();
    Silenceable = true;
}

TTavrinPanel* TQVSingleOutputModuleOut::GetPanel() const
{
    return PanelAbove(3);
}
