#pragma once
// The smoke sensor of a detector. Accepting a sensitivity rewrites entries 0 and 1 of that
// period's threshold table (LOW 145, 180; NORMAL 112, 145; HIGH 80, 112; KORVEXAL 109, 144
// under the UNIVERSAL algorithm and 35, 180 under HIGH_IMMUNITY, else unchanged) and zeroes
// entries 2 to 5. Changing the algorithm leaves the tables alone.
#include "panel_model/channels/qv_input_channel.h"

class TQVSmokeInputChannel : public TQVInputChannel
{
public:
    // No zones, programmable; the device model fills the available sets.
    TQVSmokeInputChannel(const QString& name, TNamed* owner, int index);

    void SetSensitivityDay(EInputSensitivity_Type value) override;
    void SetSensitivityNight(EInputSensitivity_Type value) override;
    // The channel's defaults, then algorithm DEFAULT day and night.
    void SetAtDefault() override;

private:
    static ThresholdTable Rewritten(ThresholdTable table, EInputSensitivity_Type sensitivity, EInputAlgorithm_Type algorithm);
};
