#pragma once
// The battery sizing of one panel as a pure function: every load the batteries feed, in the
// grid's cell mark-up (see battery_cell.h), the totals, the capacity needed and the recharge
// time, with the standby hours or the capacity worked out by the chosen lock.
//
// Currents are summed exactly: each is taken in whole microamperes (as the installation file
// stores them) and counted in units of 1/484000 uA, so that the loop factor K = 8333/4840 and
// the alarm percentages leave no remainder. The capacity need is an exact fraction of those
// units; only the texts are rounded (ties to even).
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

class TlanguageMngr;
class TQVPanel;

// Currents in units of 1/484000 uA.
using BatteryCurrent = std::int64_t;
inline constexpr BatteryCurrent kCurrentUnitsPerMicroampere = 484000;

// What the user fixes: the standby hours ("Lock StandBy hours" works out the hours from the
// capacity) or the battery ("Lock Battery Type" works out the capacity from the hours).
enum class EBatteryLock { StandbyHours, BatteryType };

struct SBatteryParameters {
    int standbyHours = 72;   // 0 to 144
    int alarmMinutes = 30;   // 0 to 240
    int capacity_Ah = 23;    // 0 to 38
    EBatteryLock lock = EBatteryLock::BatteryType;
};

inline constexpr int kMaxStandbyHours = 144;
inline constexpr int kMaxAlarmMinutes = 240;
inline constexpr int kMaxBatteryCapacity_Ah = 38;

// The capacity need N = 1.2 h S / 1000 + m / 60 × A / 1000 (Ah, with S and A in mA) as the
// exact fraction numerator / kNeedDenominator.
inline constexpr std::int64_t kNeedDenominator = 60LL * 1000 * 1000 * kCurrentUnitsPerMicroampere;
std::int64_t NeedNumerator(int hours, int minutes, BatteryCurrent standby, BatteryCurrent alarm);

// The hours and capacity after the lock: "Lock StandBy hours" starts at 144 h and lowers the
// hours while the capacity is below the need, ending when the need falls below 2 Ah, and at
// 0 h at the latest; "Lock Battery Type" sets the capacity to the whole part of the need plus
// one, within 0 to 38 Ah.
struct SBatterySizing {
    int standbyHours = 0;
    int capacity_Ah = 0;
    std::int64_t needNumerator = 0;
    double Need_Ah() const { return static_cast<double>(needNumerator) / static_cast<double>(kNeedDenominator); }
};
SBatterySizing SizeBattery(const SBatteryParameters& parameters, BatteryCurrent standby, BatteryCurrent alarm);

// Device LEDs supposed lit: ceiling(C × 0.1 × p / 100) + D, at most C, in integers.
int LitDeviceLeds(int ledDevices, int alarmPercentage, int ledDevicesOnSounderBases);

// One row of the grid: three cells in mark-up.
using BatteryRow = std::array<QString, 3>;

struct SBatteryCalculation {
    QList<BatteryRow> rows;
    int additionalLoadRow = -1;
    BatteryCurrent standby = 0;
    BatteryCurrent alarm = 0;
    SBatterySizing sizing;
};

// The whole table of the panel. Texts are translated with the language (English without one).
SBatteryCalculation CalculateBattery(const TQVPanel& panel, const SBatteryParameters& parameters,
                                     const TlanguageMngr* language);

// A current as the grid shows it: "##0.00" mA, rounded ties to even.
QString CurrentText(BatteryCurrent current);
// num / den with two decimals, rounded ties to even, with the locale's decimal point.
QString HundredthsText(std::int64_t numerator, std::int64_t denominator);
