#pragma once
// The input/output modules that can serve as the panel's Dori activation unit (PAX322 and
// JAX372). Set as Dori interface, the first output stops reacting to events of its own (it is
// driven by the Dori protocol), the other outputs are fixed enabled and no longer
// programmable, and the inputs report a warning out of their zone's settings. Set back, the
// other outputs and the inputs are free again; the first output keeps what it had become.
#include "panel_model/devices/qv_in_out_device.h"

class TQVDoriActivationModule : public TQVInOutDevice
{
public:
    using TQVInOutDevice::TQVInOutDevice;

    // Reshapes the channels, then stores the flag.
    void SetDoriIf(bool on) override;
};
