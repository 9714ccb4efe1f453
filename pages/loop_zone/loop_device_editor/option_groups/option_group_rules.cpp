/*
 * Decides which option groups, and which controls inside them, show for a set of loop devices. Two
 * static tables drive it. In kGroupRules a group shows only if every device passes its test. In
 * kControlRules a control of a shown group hides as soon as any device's test hides it, and some
 * tests compare against the first device. OptionControlsHidden takes the result of
 * OptionGroupsShown, so the rules of hidden groups are skipped. A device's kind is read from
 * DeviceType or by dynamic_cast to a concrete device class.
 */
#include "pages/loop_zone/loop_device_editor/option_groups/option_group_rules.h"

#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_io_vkh322.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {
using enum ELoopDevice_Type;
using Types = std::initializer_list<ELoopDevice_Type>;

bool OfType(const TQVLoopDevice& device, Types types)
{
    return std::ranges::find(types, device.DeviceType()) != types.end();
}

// Any object of a class derived from TQVDetectorDevice counts, whatever its type code.
bool IsDetector(const TQVLoopDevice& device)
{
    return dynamic_cast<const TQVDetectorDevice*>(&device) != nullptr;
}

// Devices other than NXB modules report icctNONE, which never equals icctCONVENTIONAL, so the
// alarm-verification rules treat them as non-conventional.
EInputConnection_Type NxbConfiguration(const TQVLoopDevice& device)
{
    const auto* nxb = dynamic_cast<const TQVIONXB322*>(&device);
    return nxb != nullptr ? nxb->Configuration() : EInputConnection_Type::icctNONE;
}

// KEW322 is excluded even when isSounder() is true, so a selection containing it never shows the
// sounder group.
bool IsSounderModule(const TQVLoopDevice& device)
{
    const auto* out = dynamic_cast<const TQVOutModDevice*>(&device);
    return out != nullptr && out->isSounder() && device.DeviceType() != dtKEW322;
}

// The output models that may work as the panel's NAC fire output and follow its sounder settings.
constexpr Types kNacFireTypes = {dtKEW322,  dtHOQ322,   dtVRGE3nn, dtVRNO3nn,  dtVRGT5k,   dtVRNO5k,   dtVRTG322,  dtVRTG397, dtVRTG5k,
                                 dtQV112FG, dtQV112Fn,  dtQV112UEG, dtQV112UEn, dtQV112UOG, dtQV116UOG, dtQV112UOn, dtQV117UOD};
// Two tables of volume steps: a selection mixing them shows no common "Volume" header.
constexpr Types kVolumeFamilyA = {dtVRGE3nn, dtVRNO3nn, dtVRTG322, dtVRTG397, dtQV112Fn, dtQV112UEn, dtQV112UOn, dtQV117UOD};
// A model that is in neither family never triggers the Volume rule.
constexpr Types kVolumeFamilyB = {dtVRGT5k, dtVRNO5k, dtVRTG5k, dtQV112FG, dtQV112UEG, dtQV112UOG, dtQV116UOG};

// passes is a plain function pointer, so the table holds captureless lambdas only.
struct SGroupRule {
    const char* group;
    bool (*passes)(const TQVLoopDevice& device, const TQVPanel& panel);
};

// The order of this table is the order in which OptionGroupsShown lists the groups.
const SGroupRule kGroupRules[] = {
    {"gbStandard", [](const TQVLoopDevice& d, const TQVPanel&) { return !OfType(d, {dtKEZ322, dtKEZ326}); }},
    {"gbVKH", [](const TQVLoopDevice& d, const TQVPanel&) { return OfType(d, {dtVKH322}); }},
    {"gbNXB", [](const TQVLoopDevice& d, const TQVPanel&) { return OfType(d, {dtNXB322}); }},
    {"gbNXBInhibit",
     [](const TQVLoopDevice& d, const TQVPanel& p) { return OfType(d, {dtNXB322}) && p.PanelType() == Epanel_Type::ptQV736; }},
    {"gbNXBAlarmVerification",
     [](const TQVLoopDevice& d, const TQVPanel&) { return NxbConfiguration(d) == EInputConnection_Type::icctCONVENTIONAL; }},
    {"gbBase", [](const TQVLoopDevice& d, const TQVPanel&) { return d.needsAbase(); }},
    {"gbProcessing", [](const TQVLoopDevice& d, const TQVPanel&) { return IsDetector(d); }},
    {"gbDoriIf", [](const TQVLoopDevice& d, const TQVPanel&) { return IsDoriType(d); }},
    {"gbHeat",
     [](const TQVLoopDevice& d, const TQVPanel&) { return IsDetector(d) && !OfType(d, {dt365K, dt326KW, dtQV122K, dtQV122KW, dt372K, dt372KW}); }},
    {"gbSmoke",
     [](const TQVLoopDevice& d, const TQVPanel&) {
         // Excludes the detector models named here from the smoke group, even though they pass
         // IsDetector.
         return IsDetector(d) && !OfType(d, {dt326M, dt326WM, dt326KW, dtQV122M, dtQV122KW, dt372M, dt372KW});
     }},
    {"gbCarbonMonoxide", [](const TQVLoopDevice& d, const TQVPanel&) { return IsDetector(d) && OfType(d, {dt326WM}); }},
    {"gbKorvexalon", [](const TQVLoopDevice& d, const TQVPanel&) { return OfType(d, {dt326KW, dt372KW}); }},
    {"gbBeaconMode", [](const TQVLoopDevice& d, const TQVPanel&) { return OfType(d, {dtKEZ322, dtKEZ326}); }},
    {"gbSounder", [](const TQVLoopDevice& d, const TQVPanel&) { return IsSounderModule(d); }},
};

// A control may appear in several rules, as lblResetPeriod does; the result still lists it once.
struct SControlRule {
    const char* group;  // the rule applies only while this group shows
    std::vector<const char*> controls;
    bool (*hides)(const TQVLoopDevice& device, const TQVLoopDevice& first, const TQVPanel& panel);
};

// Each rule is tested only while its group shows, so a control can hide only inside a shown group.
const SControlRule kControlRules[] = {
    {"gbStandard", {"chkBlinkingLed"}, [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) { return !d.hasALed(); }},
    {"gbStandard", {"cmbZone", "lblZone"}, [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) { return d.numZones() == 0; }},
    {"gbStandard",
     {"chkExtPowre"},
     [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) {
         // External power shows only when every device is one of these five types.
         return !OfType(d, {dtNXB322, dtVKH322, dtJEV372, dtJUK372, dtJAX372});
     }},
    {"gbStandard",
     {"cmbSubtype", "lblSubtype"},
     [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) { return d.AvailableSubtypes().empty(); }},
    {"gbStandard", {"chkSetAsNacFire"}, [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) { return !OfType(d, kNacFireTypes); }},
    {"gbStandard",
     {"chkUsePanelSettings"},
     [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel& p) { return !OfType(d, kNacFireTypes) || !PanelHasSounderSettings(p); }},
    {"gbVKH",
     {"cmbDoorMonitoringEvent", "lblDoorMonitoringEvent", "seDoorMonitoringTime", "lblDoorMonitoringTime", "lblTolerance"},
     [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) {
         // Door-monitoring controls hide if any device is not a VKH module or has an input
         // function other than door monitoring.
         const auto* vkh = dynamic_cast<const TQVIOVKH322*>(&d);
         return vkh == nullptr || vkh->InputFunctionMode() != EInputFunctionMode_Type::ifmDOOR_MONITORING;
     }},
    {"gbNXB",
     {"cmbThresholdsSet", "lblThresholdSet"},
     [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) { return NxbConfiguration(d) == EInputConnection_Type::icctCONVENTIONAL; }},
    {"gbNXBAlarmVerification",
     {"chkAlarmVerification", "lblResetPeriod", "cmbResetPeriod"},
     [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) { return NxbConfiguration(d) != EInputConnection_Type::icctCONVENTIONAL; }},
    {"gbNXBAlarmVerification",
     {"lblResetPeriod", "cmbResetPeriod"},
     [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) {
         // The reset period hides when any device has alarm verification off. For non-conventional
         // devices the rule above already hides it together with the check box.
         const auto* nxb = dynamic_cast<const TQVIONXB322*>(&d);
         return nxb == nullptr || !nxb->AlarmVerificationActive;
     }},
    {"gbSounder",
     {"lblVolume"},
     [](const TQVLoopDevice& d, const TQVLoopDevice& first, const TQVPanel&) {
         // The Volume header hides when a device is in one family and the first device is not. For
         // example, with a dtVRGE3nn device first (family A), a dtVRGT5k device (family B) hides
         // it.
         return (OfType(d, kVolumeFamilyA) && !OfType(first, kVolumeFamilyA)) || (OfType(d, kVolumeFamilyB) && !OfType(first, kVolumeFamilyB));
     }},
    {"gbSounder",
     {"lblBeacon", "lineBeacon"},
     [](const TQVLoopDevice& d, const TQVLoopDevice&, const TQVPanel&) { return OfType(d, {dtVRGE3nn, dtVRGT5k, dtQV112FG, dtQV112Fn}); }},
};
} // namespace

// The main-controller firmware must exist and compare at least equal to "1.12.x", and the variant
// must be E or G; a panel without that firmware gets false.
bool PanelHasSounderSettings(const TQVPanel& panel)
{
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    const Epanel_Variant variant = panel.PanelVariant();
    return (variant == Epanel_Variant::pvQV736E || variant == Epanel_Variant::pvQV736G) && main != nullptr
           && main->Version().compareTo(QStringLiteral("1.12.x")) >= 0;
}

bool IsDoriType(const TQVLoopDevice& device)
{
    return OfType(device, {dtROF322, dtPAX322, dtJAX372});
}

QStringList OptionGroupsShown(const QList<TQVLoopDevice*>& devices, const TQVPanel& panel)
{
    QStringList shown;
    // Without devices no group shows, and all_of over an empty list cannot wrongly pass every
    // rule.
    if (devices.isEmpty())
        return shown;
    for (const SGroupRule& rule : kGroupRules) {
        if (std::ranges::all_of(devices, [&](const TQVLoopDevice* d) { return rule.passes(*d, panel); }))
            shown << QLatin1StringView(rule.group);
    }
    // The key-safe box edits one device's role only.
    if (devices.size() > 1)
        shown.removeAll(QStringLiteral("gbDoriIf"));
    return shown;
}

QStringList OptionControlsHidden(const QList<TQVLoopDevice*>& devices, const TQVPanel& panel, const QStringList& groupsShown)
{
    QStringList hidden;
    for (const SControlRule& rule : kControlRules) {
        // With no devices every rule is skipped, so devices.first() below is only reached on a
        // non-empty list.
        if (devices.isEmpty() || !groupsShown.contains(QLatin1StringView(rule.group)))
            continue;
        if (std::ranges::any_of(devices, [&](const TQVLoopDevice* d) { return rule.hides(*d, *devices.first(), panel); })) {
            for (const char* control : rule.controls) {
                // Several rules may name the same control; this keeps each name once, in first-hit
                // order.
                if (!hidden.contains(QLatin1StringView(control)))
                    hidden << QLatin1StringView(control);
            }
        }
    }
    return hidden;
}
