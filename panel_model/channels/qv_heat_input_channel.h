#pragma once
// The heat sensor of a detector. Accepting an algorithm rewrites that period's threshold
// table: A1R 120, 27, 157, 138, 12, 0; A2S 120, 157, 0, 0, 0, 0; CR 140, 213, 192, 22, 0, 0;
// DISABLED all 0; any other algorithm leaves the table.
#include "panel_model/channels/qv_input_channel.h"

class TQVHeatInputChannel : public TQVInputChannel
{
public:
    // No zones, programmable; the device model fills the available algorithms.
    TQVHeatInputChannel(const QString& name, TNamed* owner, int index);

    void SetIcAlgorithmDay(EInputAlgorithm_Type value) override;
    void SetIcAlgorithmNight(EInputAlgorithm_Type value) override;
    // The channel's defaults, then A2S day and night.
    void SetAtDefault() override;
};
