/*
 * Builds a panel's battery table and the battery sizing from it. Each row holds three cells whose
 * text begins with a style prefix, and each load row adds its standby and alarm current to running
 * totals. TableBuilder works in a fixed order: the control equipment, each physical loop that has
 * devices or remote LEDs, the auxiliary loads, the totals, and then the sizing rows, which read
 * those totals. Currents stay as integers in BatteryCurrent units, so sums are exact, and they
 * become decimal text only through HundredthsText. SizeBattery either searches the standby hours
 * that a fixed capacity covers or computes the capacity that the chosen hours need.
 */
#include "pages/tools/battery/battery_calculation.h"

#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/devices/qv_loop_device_base.h"
#include "panel_model/enumerations/enum_names.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_psu.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// K = 8333 / 4840 applies to every loop load; with the percentages (/ 100) it makes the unit
// 1/484000 uA.
constexpr std::int64_t kLoopFactorNumerator = 8333;
// A LED device's alarm current is charged without this share. The share comes back in the "Device
// Leds Supposed ON" row, only for the LEDs counted as lit.
constexpr std::int64_t kLedCurrent_uA = 3470;
// Device type ordinals 0 to 48 are scanned, and each type present on a loop gets one row.
constexpr int kDeviceTypes = 49;
constexpr int kFirstLedOnSounderType = 44;  // dt372KM to dt372KW
constexpr int kLastLedOnSounderType = 47;

// Rounds to the nearest whole microampere, e.g. 2.5 mA gives 2500.
std::int64_t Microamperes(double milliamperes)
{
    return std::llround(milliamperes * 1000.0);
}

// A current drawn whatever the alarm share (panel, communicators, additional loads).
BatteryCurrent Plain(double milliamperes)
{
    // Scaled into the same units that the loop loads use, so both kinds add into one total.
    return Microamperes(milliamperes) * kCurrentUnitsPerMicroampere;
}

// A loop standby current: × 100 / 100 × K.
BatteryCurrent LoopStandby(std::int64_t microamperes)
{
    // Carries the same ×100 scale that LoopAlarm gets from its percentages. For example, 100 µA
    // gives 100 × 100 × 8333 = 83,330,000 units.
    return microamperes * 100 * kLoopFactorNumerator;
}

// A loop alarm current p % of the time in alarm and the rest in standby, × K.
BatteryCurrent LoopAlarm(std::int64_t alarm_uA, std::int64_t standby_uA, int percentage)
{
    // For example, p = 10, alarm 5000 µA and standby 200 µA give (50000 + 18000) × 8333 units.
    // With p = 100 this equals LoopStandby of the alarm current.
    return (percentage * alarm_uA + (100 - percentage) * standby_uA) * kLoopFactorNumerator;
}

// Both present states count, enabled or not.
bool IsPresent(Epresence_Type presence)
{
    return presence == Epresence_Type::prtPRESENT_NOT_ENABLED || presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}

struct SBaseRow {
    ELoopDeviceBase_Type type;
    const char* text;
};
// Only these three base types get rows, in this order.
constexpr SBaseRow kBaseRows[] = {
    {ELoopDeviceBase_Type::btISOLATOR, "ISOLATOR"},
    {ELoopDeviceBase_Type::btRELAY, "RELAY"},
    {ELoopDeviceBase_Type::btSOUNDER, "SOUNDER"},
};

// Single-use: Build moves result_ out, so each calculation needs a new builder.
class TableBuilder
{
public:
    TableBuilder(const TQVPanel& panel, const TlanguageMngr* language) : panel_(panel), language_(language) {}

    SBatteryCalculation Build(const SBatteryParameters& parameters);

private:
    QString T(const char* english) const { return Tr(language_, english); }
    void Add(const QString& a, const QString& b, const QString& c) { result_.rows.append({a, b, c}); }
    // A caption row: the caption in the first cell, the other two blank, all in one style.
    void Caption(const char* style, const QString& caption) { Add(QLatin1StringView(style) + caption, QLatin1StringView(style) + u' ', QLatin1StringView(style) + u' '); }
    // Apart from the auxiliary loads in Build, this is the only place the totals grow, so a row
    // added through Add alone is text that isn't summed.
    void Load(const QString& first, BatteryCurrent standby, BatteryCurrent alarm)
    {
        Add(first, QStringLiteral("NWB") + CurrentText(standby), QStringLiteral("NWB") + CurrentText(alarm));
        result_.standby += standby;
        result_.alarm += alarm;
    }
    void ControlEquipment();
    void NetworkDevices(const char* caption, quint8 count, TQVNetwork_485_Device* (TQVPanel::*get)(quint8) const);
    void PhisicalLoop(int number, const TPhisicalLoop& loop);
    void Sizing(const SBatteryParameters& parameters);

    const TQVPanel& panel_;
    const TlanguageMngr* language_;
    SBatteryCalculation result_;
};

void TableBuilder::ControlEquipment()
{
    Caption("BmB", T("Control Equipments"));
    Load(QStringLiteral("NWB") + CfgDb().AsString(panel_.PanelType()), Plain(panel_.StbyCurrent_mA()),
         Plain(panel_.AlarmCurrent_mA()));
    // Indexes here match the names array; a communicator pointer may be null.
    const TQVCommunicator* communicators[] = {panel_.CommunicatorIP(), panel_.CommunicatorPSTN()};
    const char* names[] = {"IP", "PSTN"};
    for (int i = 0; i < 2; ++i) {
        const TQVCommunicator* communicator = communicators[i];
        // A communicator is skipped when it is absent, not present, or has its own power supply.
        if (communicator != nullptr && IsPresent(communicator->Presence) && !communicator->HasOwnPwrSupply())
            Load(QStringLiteral("NWB") + QLatin1StringView(names[i]), Plain(communicator->StbyCurrent_mA()),
                 Plain(communicator->AlarmCurrent_mA()));
    }
    NetworkDevices("Repeater", panel_.Num_Repeaters(), &TQVPanel::GetRepeater);
    NetworkDevices("MFI", panel_.Num_Mfis(), &TQVPanel::GetMfi);
}

// The getter is a pointer to a TQVPanel member, so repeaters and MFIs share this loop. Rows number
// the devices from 1.
void TableBuilder::NetworkDevices(const char* caption, quint8 count, TQVNetwork_485_Device* (TQVPanel::*get)(quint8) const)
{
    for (quint8 i = 0; i < count; ++i) {
        const TQVNetwork_485_Device* device = (panel_.*get)(i);
        if (device != nullptr && IsPresent(device->Presence) && !device->HasOwnPwrSupply())
            Load(QStringLiteral("NWB") + T(caption) + u' ' + QString::number(i + 1), Plain(device->StbyCurrent_mA()),
                 Plain(device->AlarmCurrent_mA()));
    }
}

void TableBuilder::PhisicalLoop(int number, const TPhisicalLoop& loop)
{
    // An out-of-range percentage is clamped so LoopAlarm's weights stay within 0..100.
    const int p = std::clamp<int>(loop.AlarmPercentage, 0, 100);
    QList<const TQVLoopDevice*> devices;
    // Only TQVLoopDevice entries are counted; other loop devices are skipped.
    for (const TLoopDevice* device : loop.PhisLoopDevices()) {
        if (const auto* qvDevice = dynamic_cast<const TQVLoopDevice*>(device))
            devices << qvDevice;
    }
    Add(QStringLiteral("BmB") + T("Loop") + u' ' + QString::number(number), QStringLiteral("BmB "),
        QStringLiteral("BmB") + QString::number(p) + u'%');
    int ledDevices = 0;
    int ledDevicesOnSounders = 0;
    if (!devices.isEmpty()) {
        Caption("BWN", T("Devices"));
        // One pass over the devices per type, so rows come out in type ordinal order and not in
        // loop order.
        for (int type = 0; type < kDeviceTypes; ++type) {
            int count = 0;
            BatteryCurrent standby = 0;
            BatteryCurrent alarm = 0;
            for (const TQVLoopDevice* device : devices) {
                if (EnumOrdinal(device->DeviceType()) != type)
                    continue;
                ++count;
                const std::int64_t standby_uA = Microamperes(device->StbyCurrent_mA());
                standby += LoopStandby(standby_uA);
                if (device->hasALed()) {
                    // The LED's own current is taken out of the alarm current here and added back
                    // later for the LEDs supposed lit.
                    alarm += LoopAlarm(Microamperes(device->AlarmCurrent_mA()) - kLedCurrent_uA, standby_uA, p);
                    ++ledDevices;
                    // LED devices of types 44 to 47 on a sounder base are counted as lit on top of
                    // the share that the percentage gives.
                    if (type >= kFirstLedOnSounderType && type <= kLastLedOnSounderType &&
                        device->BaseType() == ELoopDeviceBase_Type::btSOUNDER)
                        ++ledDevicesOnSounders;
                } else {
                    alarm += LoopAlarm(Microamperes(device->AlarmCurrent_mA()), standby_uA, p);
                }
            }
            if (count > 0)
                Load(QStringLiteral("NWB^") + QChar(type + 32) + QString::number(count) + QStringLiteral(" x ") +
                         CfgDb().AsString(static_cast<ELoopDevice_Type>(type)),
                     standby, alarm);
        }
        Caption("BWN", T("Functional Bases"));
        for (const SBaseRow& base : kBaseRows) {
            int count = 0;
            BatteryCurrent standby = 0;
            BatteryCurrent alarm = 0;
            for (const TQVLoopDevice* device : devices) {
                const TQVLoopDeviceBase* fitted = device->Base();
                // Only devices that need a base and have a fitted base of this row's type count.
                if (!device->needsAbase() || fitted == nullptr || fitted->BaseType() != base.type)
                    continue;
                ++count;
                const std::int64_t standby_uA = Microamperes(fitted->StbyCurrent_mA());
                standby += LoopStandby(standby_uA);
                alarm += LoopAlarm(Microamperes(fitted->AlarmCurrent_mA()), standby_uA, p);
            }
            if (count > 0)
                Load(QStringLiteral("NWB_") + QChar(EnumOrdinal(base.type) + 32) + QString::number(count) +
                         QStringLiteral(" x ") + QLatin1StringView(base.text),
                     standby, alarm);
        }
    }
    if (loop.RemoteLedsNumber > 0) {
        Caption("BWN", T("Remote Leds"));
        // Remote LEDs draw only in alarm: count × mA × 1000 µA × p × K. For example, 3 LEDs of 2
        // mA at p = 50 give 3 × 2 × 1000 × 50 × 8333.
        const BatteryCurrent alarm =
            std::int64_t{loop.RemoteLedsNumber} * loop.RemoteLedCurrent_mA * 1000 * p * kLoopFactorNumerator;
        Load(QStringLiteral("NWB") + QString::number(loop.RemoteLedsNumber) + QStringLiteral(" x ") + T("Remote Leds"), 0,
             alarm);
    }
    if (ledDevices > 0) {
        Caption("BWN", T("Device Leds Supposed ON"));
        const int lit = LitDeviceLeds(ledDevices, p, ledDevicesOnSounders);
        Load(QStringLiteral("NWB") + QString::number(lit) + QStringLiteral(" x ") + T("Device Leds"), 0,
             LoopStandby(lit * kLedCurrent_uA));
    }
}

void TableBuilder::Sizing(const SBatteryParameters& parameters)
{
    // The sizing is stored in the result before it is shown, so the caller gets the same values as
    // the rows.
    const SBatterySizing& sizing = result_.sizing = SizeBattery(parameters, result_.standby, result_.alarm);
    // One style when the capacity exceeds the need, another otherwise. The comparison stays in
    // integers through kNeedDenominator.
    const QString needed = sizing.capacity_Ah * kNeedDenominator > sizing.needNumerator ? QStringLiteral("BLB")
                                                                                         : QStringLiteral("BRY");
    Add(needed + T("Battery Needed") + u':', needed + u' ', needed + HundredthsText(sizing.needNumerator, kNeedDenominator) + QStringLiteral(" Ah"));

    const TQVPsu* supply = dynamic_cast<const TQVPsu*>(panel_.RawPowerSupply());
    const double maxCurrent_mA = supply != nullptr ? supply->MaxOutputCurrent_mA() : 0.0;
    // Converts the standby total back to mA: units ÷ (1000 × units per µA).
    const double standby_mA = static_cast<double>(result_.standby) / (1000.0 * kCurrentUnitsPerMicroampere);
    const double spare_mA = maxCurrent_mA - standby_mA;
    const double need_mAh = sizing.Need_Ah() * 1000.0;
    // The recharge row changes style when a 24th of the needed charge is at least the current left
    // over after the standby load.
    const QString recharge = need_mAh / 24.0 >= spare_mA ? QStringLiteral("BRY") : QStringLiteral("BLB");
    const QString supplyText = supply != nullptr ? PanelPsuTypeAsString(supply->PsuType()) : QString();
    // A supply that gives no more than the standby load never recharges the battery (also when
    // it gives exactly that much, where the time would divide by zero).
    const QString time = spare_mA > 0 ? HundredthsText(std::llround(need_mAh / spare_mA * 1e6), 1000000) + QStringLiteral(" h")
                                       : T("Warning") + QStringLiteral("! ") + T("Impossible to recharge the battery");
    Add(recharge + T("Battery Recharge Time") + u':', recharge + supplyText, recharge + time);
}

SBatteryCalculation TableBuilder::Build(const SBatteryParameters& parameters)
{
    // Header row; its first cell is only the style and a blank.
    Add(QStringLiteral("BgB "), QStringLiteral("BgB") + T("Normal Loads") + QStringLiteral(" @24V"),
        QStringLiteral("BgB") + T("Alarm Loads") + QStringLiteral(" @24V"));
    ControlEquipment();
    // Loops are numbered from 1; loops with no devices and no remote LEDs get no rows.
    for (int number = 1; number <= panel_.TOTAL_PHISICAL_LOOPS_NUM(); ++number) {
        const TPhisicalLoop* loop = panel_.GetRawAbsolutePhisicalLoop2(static_cast<quint8>(number));
        if (loop != nullptr && (!loop->PhisLoopDevices().isEmpty() || loop->RemoteLedsNumber > 0))
            PhisicalLoop(number, *loop);
    }
    Caption("BmB", T("Other Loads (SC/NAC, AUX)"));
    // rows.size() before the next Add is the index of the auxiliary-load row, which the caller
    // receives.
    result_.additionalLoadRow = static_cast<int>(result_.rows.size());
    const BatteryCurrent auxStandby = Plain(panel_.AuxStbyLoad_mA());
    const BatteryCurrent auxAlarm = Plain(panel_.AuxAlarmLoad_mA());
    Add(QStringLiteral("NWB "), QStringLiteral("NIB") + CurrentText(auxStandby), QStringLiteral("NIB") + CurrentText(auxAlarm));
    result_.standby += auxStandby;
    result_.alarm += auxAlarm;
    Add(QStringLiteral("BgB") + T("Totals"), QStringLiteral("BgB") + CurrentText(result_.standby),
        QStringLiteral("BgB") + CurrentText(result_.alarm));
    Caption("NWB", QStringLiteral(" "));
    Sizing(parameters);
    // Moving out leaves result_ empty, which is why Build runs once.
    return std::move(result_);
}
} // namespace

std::int64_t NeedNumerator(int hours, int minutes, BatteryCurrent standby, BatteryCurrent alarm)
{
    // The need stays a numerator over kNeedDenominator, so comparing it with capacity ×
    // kNeedDenominator needs no rounding.
    return 72 * hours * standby + minutes * alarm;
}

SBatterySizing SizeBattery(const SBatteryParameters& parameters, BatteryCurrent standby, BatteryCurrent alarm)
{
    SBatterySizing sizing;
    // Inputs are clamped first; in the StandbyHours case the clamped capacity is the one searched
    // against.
    sizing.standbyHours = std::clamp(parameters.standbyHours, 0, kMaxStandbyHours);
    sizing.capacity_Ah = std::clamp(parameters.capacity_Ah, 0, kMaxBatteryCapacity_Ah);
    const int minutes = std::clamp(parameters.alarmMinutes, 0, kMaxAlarmMinutes);
    const auto need = [&](int hours) { return NeedNumerator(hours, minutes, standby, alarm); };
    // StandbyHours locked: the capacity is fixed and the hours fall from the maximum, one at a
    // time, until the need fits, the hours reach 0, or the need drops below 2 Ah.
    if (parameters.lock == EBatteryLock::StandbyHours) {
        sizing.standbyHours = kMaxStandbyHours;
        sizing.needNumerator = need(sizing.standbyHours);
        // Ends at 0 h, where a need still above the capacity cannot be lowered further.
        while (sizing.capacity_Ah * kNeedDenominator < sizing.needNumerator && sizing.standbyHours > 0) {
            --sizing.standbyHours;
            sizing.needNumerator = need(sizing.standbyHours);
            if (sizing.needNumerator < 2 * kNeedDenominator)
                break;
        }
    } else {
        sizing.needNumerator = need(sizing.standbyHours);
        // Whole ampere-hours, rounded down, then +1, so the capacity always exceeds the need. For
        // example, a need of 7.3 Ah or 7.0 Ah gives 8 Ah, and a negative need gives 0.
        const std::int64_t whole = sizing.needNumerator >= 0 ? sizing.needNumerator / kNeedDenominator : -1;
        sizing.capacity_Ah = static_cast<int>(std::clamp<std::int64_t>(whole + 1, 0, kMaxBatteryCapacity_Ah));
    }
    return sizing;
}

int LitDeviceLeds(int ledDevices, int alarmPercentage, int ledDevicesOnSounderBases)
{
    // Rounds ledDevices × p / 1000 up; for example, 25 LEDs at p = 10 give (250 + 999) / 1000 = 1.
    // Sounder-base LEDs are added and the sum is capped at ledDevices.
    const int supposedLit = (ledDevices * alarmPercentage + 999) / 1000;
    return std::min(supposedLit + ledDevicesOnSounderBases, ledDevices);
}

QString HundredthsText(std::int64_t numerator, std::int64_t denominator)
{
    // Negative only when the signs differ and the numerator isn't zero.
    const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
    const std::uint64_t num = static_cast<std::uint64_t>(std::llabs(numerator));
    const std::uint64_t den = static_cast<std::uint64_t>(std::llabs(denominator));
    const std::uint64_t whole = num / den;
    const std::uint64_t rest = (num % den) * 100;
    std::uint64_t hundredths = whole * 100 + rest / den;
    const std::uint64_t remainder = rest % den;
    // Rounds half to even on the hundredths. For example, 1/8 gives remainder 4 of 8 and
    // hundredths 12 (even), so "0.12"; 3/8 gives 37 (odd) and becomes "0.38".
    if (2 * remainder > den || (2 * remainder == den && hundredths % 2 == 1))
        ++hundredths;
    // The decimal point follows the default QLocale.
    const QString digits = QString::number(hundredths / 100) + QLocale().decimalPoint() +
                           QStringLiteral("%1").arg(hundredths % 100, 2, 10, QChar(u'0'));
    // A value that rounds to zero shows no minus sign.
    return negative && hundredths != 0 ? u'-' + digits : digits;
}

QString CurrentText(BatteryCurrent current)
{
    // The denominator turns BatteryCurrent units into milliamperes.
    return HundredthsText(current, 1000 * kCurrentUnitsPerMicroampere) + QStringLiteral(" mA");
}

SBatteryCalculation CalculateBattery(const TQVPanel& panel, const SBatteryParameters& parameters,
                                     const TlanguageMngr* language)
{
    // A fresh builder per call, since Build consumes its result.
    return TableBuilder(panel, language).Build(parameters);
}
