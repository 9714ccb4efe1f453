#pragma once
// A fire panel's standby battery: the generic battery with its battery type number, which is
// its capacity in ampere-hours (the sets of batteries a panel accepts are sets of these).
#include "common/generic_model/battery.h"

#include <cstdint>

class TQVBattery : public TBattery
{
public:
    using TBattery::TBattery;

    // The raw type when it is a battery type number (0 to 38), 0 for any other byte.
    std::uint8_t BatteryType() const;
};
