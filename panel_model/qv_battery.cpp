/*
 * Gives the battery type from the raw value; raw values above the highest known type read as 0.
 */
#include "panel_model/qv_battery.h"

#include "panel_model/panel_types.h"

std::uint8_t TQVBattery::BatteryType() const
{
    return RawType() <= kMaxBatteryTypeNumber ? RawType() : 0;
}
