/*
 * Gives the raw type as a battery type number, or 0 when out of range.
 */
#include "panel_model/panel/qv_battery.h"

#include "panel_model/enumerations/panel_types.h"

std::uint8_t TQVBattery::BatteryType() const
{
    return RawType() <= kMaxBatteryTypeNumber ? RawType() : 0;
}
