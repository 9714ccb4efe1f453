#pragma once
// The two-input module that can serve as the panel's Dori key safe. Set as Dori interface its
// inputs read the key safe (switch resistors 2200 and 0 ohm) out of their zone's settings,
// reporting a warning; set back, they are plain contact inputs again (100 ohm, connected
// normally open, following their zone's settings).
#include "panel_model/devices/qv_in_out_device.h"

class TQVIOROF322 : public TQVInOutDevice
{
public:
    using TQVInOutDevice::TQVInOutDevice;

    // Reshapes both inputs, then stores the flag.
    void SetDoriIf(bool on) override;
};
