#pragma once
// A manual call point: one contact input "Call Point Switch" without zones, not programmable;
// no base, no remote LED. Its XML is the loop device's.
#include "panel_model/devices/qv_loop_device.h"

class TQVCallPointDevice : public TQVLoopDevice
{
public:
    TQVCallPointDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index, const SLoopDeviceBuild& build);

    // Enabled, LED blinking when it has one, zone 0.
    void SetAtDefault() override;
};
