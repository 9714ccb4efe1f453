#pragma once
// The logic loop of the second panel family: 128 devices on three physical loops, none of
// which can be disabled.
#include "panel_model/devices/qv_logic_loop.h"

class TQV736LogicLoop : public TQVLogicLoop
{
public:
    static constexpr quint16 kDevices = 128;
    static constexpr quint8 kPhisicalLoops = 3;

    // An empty availDevs allows models 1 to 27 except dtKEZ322.
    TQV736LogicLoop(const QString& name, TNamed* owner, int index, const SLoopDeviceSet_Type& availDevs = {});

    // Every physical loop four-wire with remote LEDs of 5 mA; the first is half the loop's
    // maximum wire length long (whole metres), the others 0.
    void SetAtDefault() override;
};
