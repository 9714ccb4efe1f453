#pragma once
// The sounder/NAC module: one output, supervised, with an input for the output's supervision
// and one for its external supply. The panel-settings flag is that of its output, whatever
// the output's kind.
#include "panel_model/devices/qv_in_out_device.h"

class TQVIOHOQ322 : public TQVInOutDevice
{
public:
    // Its output reacts to panel alarms from the start.
    TQVIOHOQ322(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index, const SLoopDeviceBuild& build);

    // The module's defaults, and its output following the panel's sounder settings where new
    // sounders do.
    void SetAtDefault() override;

    bool UsePanelSettings() const override;
    void SetUsePanelSettings(bool on) override;
};
