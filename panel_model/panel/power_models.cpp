/*
 * Gives each supply and battery model fixed ratings. Each constructor passes its model's constant
 * table row to an Apply overload, which sets the raw type and the ratings through the base class
 * setters.
 */
#include "panel_model/panel/power_models.h"

namespace {

struct PsuRatings {
    EpanelPsu_Type type;
    qint32 maxOutputCurrent_mA;
    double inputVoltage_V;
    double outputVoltage_V;
};

// The three supplies share 240 V input and 27.6 V output and differ only in maximum output
// current: 1500, 2500 and 5500 mA.
constexpr PsuRatings kVEM46R62{EpanelPsu_Type::pstVEM46R62, 1500, 240.0, 27.6};
constexpr PsuRatings kVEM72R62{EpanelPsu_Type::pstVEM72R62, 2500, 240.0, 27.6};
constexpr PsuRatings kVEM183R62{EpanelPsu_Type::pstVEM183R62, 5500, 240.0, 27.6};

// A battery's raw type is its capacity in ampere-hours.
struct BatteryRatings {
    std::uint8_t type;
    double capacity_Ah;
    double voltage_V;
    double maxChargeCurrent_A;
};

// Both batteries are 12 V and differ in capacity (7 and 17 Ah) and in maximum charge current.
constexpr BatteryRatings kAK3590{7, 7.0, 12.0, 2.1};
constexpr BatteryRatings kAK35190{17, 17.0, 12.0, 5.1};

void Apply(TQVPsu& psu, const PsuRatings& ratings)
{
    // A supply's raw type is the ordinal of its enumeration value.
    psu.SetRawType(EnumOrdinal(ratings.type));
    psu.SetMaxOutputCurrent_mA(ratings.maxOutputCurrent_mA);
    psu.SetInputVoltage_V(ratings.inputVoltage_V);
    psu.SetOutputVoltage_V(ratings.outputVoltage_V);
}

void Apply(TQVBattery& battery, const BatteryRatings& ratings)
{
    battery.SetRawType(ratings.type);
    battery.SetCapacity_Ah(ratings.capacity_Ah);
    battery.SetVoltage_V(ratings.voltage_V);
    battery.SetMaxChargeCurrent_A(ratings.maxChargeCurrent_A);
}

} // namespace

TVEM46R62::TVEM46R62(const QString& name) : TQVPsu(name)
{
    Apply(*this, kVEM46R62);
}

TVEM72R62::TVEM72R62(const QString& name) : TQVPsu(name)
{
    Apply(*this, kVEM72R62);
}

TVEM183R62::TVEM183R62(const QString& name) : TQVPsu(name)
{
    Apply(*this, kVEM183R62);
}

TAK3590::TAK3590(const QString& name, TNamed* owner, int index) : TQVBattery(name, owner, index)
{
    Apply(*this, kAK3590);
}

TAK35190::TAK35190(const QString& name, TNamed* owner, int index) : TQVBattery(name, owner, index)
{
    Apply(*this, kAK35190);
}
