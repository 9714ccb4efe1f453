/*
 * Turns a loop device into the category, base code, pictures and cell texts shown in the device
 * list. A category comes from the device type's ordinal looked up in inclusive ranges, with
 * NotManaged for an ordinal in none of them; the category then indexes a table of English names
 * and picture positions. BaseCode picks a small code from the device's base or its kind, and
 * BaseCodeImage and BaseCodeCsvText look it up in a second table, giving -1 or an empty text for
 * codes it lacks. For a device set as NAC fire, the enabled text and row look follow the panel's
 * first output when there is one.
 */
#include "pages/loop_zone/loop_page/loop_device_texts.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/text/translated.h"
#include "pages/loop_zone/device_type_ranges.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_io_rof322.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/enumerations/enum_names.h"
#include "panel_model/panel/qv_panel_out.h"

#include <cmath>

namespace {
// Device type ordinals (inclusive ranges) of each category; any other is "Not Managed".
constexpr STypeRange<ELoopDeviceCategory> kCategoryRanges[] = {
    {0, 0, ELoopDeviceCategory::None},           {1, 5, ELoopDeviceCategory::Detector},
    {31, 34, ELoopDeviceCategory::Detector},     {44, 47, ELoopDeviceCategory::Detector},
    {10, 11, ELoopDeviceCategory::CallPoint},    {35, 35, ELoopDeviceCategory::CallPoint},
    {9, 9, ELoopDeviceCategory::InputModule},    {12, 13, ELoopDeviceCategory::InputModule},
    {15, 15, ELoopDeviceCategory::InputModule},  {21, 21, ELoopDeviceCategory::InputModule},
    {6, 8, ELoopDeviceCategory::OutputModule},   {16, 16, ELoopDeviceCategory::OutputModule},
    {18, 20, ELoopDeviceCategory::OutputModule}, {22, 25, ELoopDeviceCategory::OutputModule},
    {28, 30, ELoopDeviceCategory::OutputModule}, {36, 43, ELoopDeviceCategory::OutputModule},
    {14, 14, ELoopDeviceCategory::IoModule},     {17, 17, ELoopDeviceCategory::IoModule},
    {26, 27, ELoopDeviceCategory::IoModule},     {48, 48, ELoopDeviceCategory::Unknown},
};

// image is -1 where a category has no picture.
struct SCategoryLook {
    const char* english;
    int image;
};
// Indexed by ELoopDeviceCategory.
constexpr SCategoryLook kCategoryLooks[] = {
    {"None", -1},         {"Detector", 60},     {"Call Point", 61}, {"Input Module", 20},
    {"Output Module", 19}, {"Input/Output Module", 59}, {"Unknown", -1},  {"Not Managed", -1},
};

// code is a BaseCode result; csv is its text in the exported file.
struct SBaseLook {
    int code;
    int image;
    const char* csv;
};
constexpr SBaseLook kBaseLooks[] = {
    {2, 52, "Isolator"}, {3, 54, "Relay"}, {4, 53, "Sounder"}, {7, 55, "Key Safe"}, {8, 56, "Activation Unit"},
};

// Linear search; codes not listed give nullptr.
const SBaseLook* BaseLook(int code)
{
    for (const SBaseLook& look : kBaseLooks) {
        if (look.code == code)
            return &look;
    }
    return nullptr;
}

// Output 0 of the panel; null when there is no panel.
const TOutputChannel* FirstPanelOutput(const TTavrinPanel* panel)
{
    return panel != nullptr ? panel->GetRawOutput(0) : nullptr;
}

QString YesNo(bool yes, const TlanguageMngr* language)
{
    return Tr(language, yes ? "Yes" : "No");
}
} // namespace

ELoopDeviceCategory CategoryOf(ELoopDevice_Type type)
{
    // Ordinal 33 lies in 31..34 and gives Detector; an ordinal in no range gives NotManaged.
    return GroupOfType(kCategoryRanges, EnumOrdinal(type), ELoopDeviceCategory::NotManaged);
}

const char* CategoryEnglish(ELoopDeviceCategory category)
{
    // kCategoryLooks is listed in the enum's order, so the category's value is its index.
    return kCategoryLooks[static_cast<int>(category)].english;
}

int CategoryImage(ELoopDeviceCategory category)
{
    return kCategoryLooks[static_cast<int>(category)].image;
}

int BaseCode(const TQVLoopDevice& device)
{
    // Devices with a base: normal and addressable bases give 0, other bases the low seven bits of
    // their ordinal.
    if (device.needsAbase()) {
        const ELoopDeviceBase_Type base = device.BaseType();
        if (base == ELoopDeviceBase_Type::btNORMAL || base == ELoopDeviceBase_Type::btADDRESSABLE)
            return 0;
        return EnumOrdinal(base) & 0x7F;
    }
    const auto* outputs = dynamic_cast<const TQVOutModDevice*>(&device);
    // Sounder output modules and dtHOQ322 get code 4, the Sounder look.
    if ((outputs != nullptr && outputs->isSounder()) || device.DeviceType() == ELoopDevice_Type::dtHOQ322)
        return 4;
    // Devices where both isDoriIf and DoriIf hold get 7 for a TQVIOROF322 and 8 for any other.
    if (device.isDoriIf() && device.DoriIf())
        return dynamic_cast<const TQVIOROF322*>(&device) != nullptr ? 7 : 8;
    return 0;
}

int BaseCodeImage(int code)
{
    const SBaseLook* look = BaseLook(code);
    return look != nullptr ? look->image : -1;
}

QString BaseCodeCsvText(int code)
{
    const SBaseLook* look = BaseLook(code);
    // Unlisted codes give an empty text.
    return look != nullptr ? QLatin1StringView(look->csv) : QString();
}

QString EnabledText(const TQVLoopDevice& device, const TTavrinPanel* panel, const TlanguageMngr* language)
{
    // For NAC fire with a panel output the text is, for example, "Yes (" followed by the output's
    // terminal label and ")".
    if (device.SetAsNacFire()) {
        if (const auto* output = dynamic_cast<const TQVPanelOut*>(FirstPanelOutput(panel)))
            return YesNo(output->enabled(), language) + QStringLiteral(" (") + output->TerminalLabel + u')';
    }
    return YesNo(device.enabled(), language);
}

QString DirtyLevelText(const TQVLoopDevice& device)
{
    const auto* detector = dynamic_cast<const TQVDetectorDevice*>(&device);
    // Only detectors with a smoke channel have a dirty level; others show an empty cell.
    if (detector == nullptr || detector->SmokeChannel() == nullptr)
        return {};
    // The fraction is scaled and rounded: 0.256 shows as "26%".
    return QString::number(static_cast<int>(std::nearbyint(detector->GetDirtyLevelPercentage() * 100.0))) + u'%';
}

QString IsolatorText(const TQVLoopDevice& device, const TlanguageMngr* language)
{
    // "Yes" for an isolator built in or given by the base.
    return YesNo(device.integratedIsolator() || device.BaseType() == ELoopDeviceBase_Type::btISOLATOR, language);
}

SRowLook RowLook(const TQVLoopDevice& device, const TTavrinPanel* panel)
{
    // For NAC fire the row is grey only when the panel's first output is disabled.
    if (device.SetAsNacFire()) {
        if (const TOutputChannel* output = FirstPanelOutput(panel))
            return {.grey = !output->enabled(), .italic = false};
    }
    if (device.fullyEnabled())
        return {};
    // Any device not fully enabled is grey, and also italic when it is enabled.
    return {.grey = true, .italic = device.enabled()};
}
