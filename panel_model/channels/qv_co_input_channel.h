#pragma once
// The carbon-monoxide sensor of a detector. Its threshold table follows sensitivity and
// algorithm together: entries 0 and 1 by sensitivity (LOW 140, 200; NORMAL 65, 93; HIGH 45, 65;
// KORVEXAL 65, 85), entries 2 to 5 either the enhanced bytes 27, 157, 138, 12 or zeros. Under
// NORMAL and HIGH the enhanced bytes go with the ENHANCED algorithm; LOW and KORVEXAL always
// take zeros. The enhanced algorithm is refused while the period's sensitivity is LOW.
#include "panel_model/channels/qv_input_channel.h"

class TQVCoInputChannel : public TQVInputChannel
{
public:
    // No zones, programmable; the device model fills the available sets.
    TQVCoInputChannel(const QString& name, TNamed* owner, int index);

    void SetIcAlgorithmDay(EInputAlgorithm_Type value) override;
    void SetIcAlgorithmNight(EInputAlgorithm_Type value) override;
    void SetSensitivityDay(EInputSensitivity_Type value) override;
    // As the day setter, except that under NORMAL and HIGH entries 2 to 5 follow the night
    // algorithm three ways: DISABLED or DEFAULT zeros, ENHANCED the enhanced bytes, any other
    // algorithm leaves them as they are (the panel's own rule for the night table).
    void SetSensitivityNight(EInputSensitivity_Type value) override;
    // The channel's defaults, then algorithm DEFAULT day and night.
    void SetAtDefault() override;
};
