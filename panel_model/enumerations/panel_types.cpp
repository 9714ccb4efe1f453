/*
 * Turns panel-model enumeration values into display text and maps a panel variant to its panel
 * type. Each AsString function looks up its value's ordinal in a fixed table through DisplayText.
 * DisplayText falls back to the "ENUM not set(n)" form for an ordinal past the table or marked
 * nullptr. static_asserts keep every table exactly as long as its enumeration.
 */
#include "panel_model/enumerations/panel_types.h"

#include "common/settings/qv_exception.h"

#include <iterator>
#include <span>

// This is the shared fallback text, also used by EnumNameOrNotSet for a byte that names no value;
// a byte of 200 gives "ENUM not set(200)".
QString EnumNotSetText(int value)
{
    return QStringLiteral("ENUM not set(%1)").arg(value);
}

namespace {

// A display table lists the text of each ordinal from 0; nullptr marks a value without one.
using DisplayTexts = std::span<const char* const>;

// Both checks are needed. A byte read from a file may lie past the table, and a nullptr entry
// marks a named value with no text; for example, kMcuIdTexts entry 8 gives "ENUM not set(8)".
QString DisplayText(DisplayTexts texts, std::uint8_t ordinal)
{
    if (ordinal < texts.size() && texts[ordinal] != nullptr)
        return QString::fromLatin1(texts[ordinal]);
    return EnumNotSetText(ordinal);
}

// The dry relay shows as plain "RELAY".
constexpr const char* kPanelOutputTexts[] = {"NONE", "NAC", "SOC", "OC", "RELAY"};

// mfAUX shows as "AUX_CTRL"; mfGSM (8) has no text of its own.
constexpr const char* kMcuIdTexts[] = {"NONE",     "MAIN_CTRL", "LOOP_CTRL", "USER_IF", "AUX_CTRL",
                                       "REPEATER", "MFI",       "PSTN",      nullptr,   "IP"};

constexpr const char* kLoopDeviceBaseTexts[] = {"NONE",    "NORMAL",  "ISOLATOR",
                                                "RELAY",   "SOUNDER", "ADDRESSABLE"};

// Supplies 1 and 2 show their market names, which differ from the model class names.
constexpr const char* kPanelPsuTexts[] = {"NONE", "VEP71R62", "VEP94R62", "VEM183R62"};

constexpr const char* kInputConnectionTexts[] = {"NONE",     "B NO",         "C NO",       "C NC",
                                                 "KEY SAFE", "CONVENTIONAL", "GAS SOURCE", "GAS SINK"};

// Entry n is the text shown for tone ordinal n, since DisplayText indexes by ordinal; ordinal 17
// reads "Australian/Temporal 3".
constexpr const char* kSonavireToneTexts[] = {"NONE",
                                              "Dutch Slow Whoop",
                                              "7Hz Fast Sweep",
                                              "BS 1Hz Sweep",
                                              "2 Tone",
                                              "Temporal 4",
                                              "Temporal 3",
                                              "March Time Beep",
                                              "Continuous 970",
                                              "Continuous 850",
                                              "DIN 1HZ Sweep",
                                              "Banshee LF Fuzzer",
                                              "3Hz Banshee Fast Sweep",
                                              "9Hz Banshee Fast Sweep",
                                              "Alternating",
                                              "Yodalarm",
                                              "Conventional Bell",
                                              "Australian/Temporal 3"};

constexpr const char* kInputFunctionModeTexts[] = {"NONE", "NORMAL", "DOOR ACTIVATION", "DOOR MONITORING"};

// A table shorter or longer than its enumeration fails the build, so each new enumeration value
// needs a text or an explicit nullptr in its table.
static_assert(std::ssize(kPanelOutputTexts) == EnumCount<EpanelOutput_Type>());
static_assert(std::ssize(kMcuIdTexts) == EnumCount<EMcuId_Type>());
static_assert(std::ssize(kLoopDeviceBaseTexts) == EnumCount<ELoopDeviceBase_Type>());
static_assert(std::ssize(kPanelPsuTexts) == EnumCount<EpanelPsu_Type>());
static_assert(std::ssize(kInputConnectionTexts) == EnumCount<EInputConnection_Type>());
static_assert(std::ssize(kSonavireToneTexts) == EnumCount<ESonavireTone_Type>());
static_assert(std::ssize(kInputFunctionModeTexts) == EnumCount<EInputFunctionMode_Type>());

} // namespace

QString PanelOutputTypeAsString(EpanelOutput_Type value)
{
    return DisplayText(kPanelOutputTexts, EnumOrdinal(value));
}

QString McuIdAsString(EMcuId_Type value)
{
    return DisplayText(kMcuIdTexts, EnumOrdinal(value));
}

QString LoopDeviceBaseTypeAsString(ELoopDeviceBase_Type value)
{
    return DisplayText(kLoopDeviceBaseTexts, EnumOrdinal(value));
}

QString PanelPsuTypeAsString(EpanelPsu_Type value)
{
    return DisplayText(kPanelPsuTexts, EnumOrdinal(value));
}

QString InputConnectionAsString(EInputConnection_Type value)
{
    return DisplayText(kInputConnectionTexts, EnumOrdinal(value));
}

QString SonavireToneAsString(ESonavireTone_Type value)
{
    return DisplayText(kSonavireToneTexts, EnumOrdinal(value));
}

QString InputFunctionModeAsString(EInputFunctionMode_Type value)
{
    return DisplayText(kInputFunctionModeTexts, EnumOrdinal(value));
}

// Each named variant maps to its panel family. The switch has no default, so a byte that names no
// variant, such as one held from a file, falls past it to the exception instead of returning a
// type.
Epanel_Type GetRelevantPanelType(Epanel_Variant variant)
{
    switch (variant) {
    case Epanel_Variant::pvNONE:
        return Epanel_Type::ptNONE;
    case Epanel_Variant::pvQV736E:
    case Epanel_Variant::pvQV736G:
    case Epanel_Variant::pvQV736NE:
        return Epanel_Type::ptQV736;
    case Epanel_Variant::pvQV763:
    case Epanel_Variant::pvQV783:
        return Epanel_Type::ptQV733;
    }
    // The message carries the raw ordinal, so a byte of 9 ends in "Variant:9".
    throw QvException(QStringLiteral("GetRelevantPanelType: Unexpected Panel Variant:%1").arg(EnumOrdinal(variant)));
}
