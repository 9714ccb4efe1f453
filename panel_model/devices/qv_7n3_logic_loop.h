#pragma once
// The logic loop of the first panel family: 250 devices on one four-wire physical loop that
// cannot be disabled, as long as the loop's maximum wire length, remote LEDs of 5 mA.
#include "panel_model/devices/qv_logic_loop.h"

class TQV7n3LogicLoop : public TQVLogicLoop
{
public:
    static constexpr quint16 kDevices = 250;

    // An empty availDevs allows models 1 to 27 except dt326KW and dtJEV372.
    TQV7n3LogicLoop(const QString& name, TNamed* owner, int index, const SLoopDeviceSet_Type& availDevs = {});
};
