/*
 * Switches an input/output module into or out of Dori-interface mode by rewriting its channels.
 * Output 0 is handed to Dori only when switching on. The remaining outputs and every input are
 * rewritten in both directions. The flag is stored only after all channels are changed.
 */
#include "panel_model/devices/qv_dori_activation_module.h"

namespace {

// Only these four activations are cleared; other fields of the mask keep their values.
void SwitchOffActivations(TGeneralEventMask& mask)
{
    mask.Alarm = false;
    mask.Prealarm = false;
    mask.Fault = false;
    mask.Warning = false;
}

// The first output, driven by the Dori protocol alone.
void HandOverToDori(TQVOutChannel& output)
{
    output.Silenceable = false;
    SwitchOffActivations(output.OptionsZone());
    output.OptionsZone().DoubleKnock = false;
    output.OptionsZone().WalkTest = false;
    SwitchOffActivations(output.OptionsPoint());
    SwitchOffActivations(output.OptionsPanel());
    // The network options may be absent, in which case only the zone, point and panel masks are
    // changed.
    if (TGeneralEventMask* network = output.OptionsNetwork())
        network->Fault = false;
    output.LinkedDelay = 0;
}

} // namespace

void TQVDoriActivationModule::SetDoriIf(bool on)
{
    // The guard avoids touching output 0 on a module without outputs.
    if (on && MAX_OUT_CHANNELS() > 0)
        HandOverToDori(*GetOutputChannel(0));
    for (int i = 1; i < MAX_OUT_CHANNELS(); ++i) {
        TQVOutChannel& output = *GetOutputChannel(i);
        if (on)
            output.SetEnabled(true);
        // When switching off, outputs keep their enabled state but become programmable again.
        output.SetProgrammalilty(!on);
    }
    for (int i = 0; i < MAX_INP_CHANNELS(); ++i) {
        TProcessing& processing = *GetDigitalInput(i)->Processing();
        processing.UseZoneSettings = !on;
        processing.EventDriven().Warning = on;
        // Prealarm is cleared in both directions, so switching off does not restore it.
        processing.EventDriven().Prealarm = false;
    }
    StoreDoriIf(on);
}
