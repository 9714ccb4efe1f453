#pragma once
// The description of one loop-device model: the constants its constructor sets (currents,
// loop loading, LED, isolator, activation points, verification counts) and its layout (the
// channels it creates with their names and available settings, its base, its sound settings
// and the defaults it starts with). Every model is one row of one table (LoopDeviceModels);
// the family classes build any device from its row.
#include "common/settings/version_number.h"
#include "panel_model/enumerations/panel_types.h"

#include <cstdint>
#include <initializer_list>
#include <span>

// A set of enumeration values as a compile-time bit mask (bit n = ordinal n); every set a
// model uses has fewer than 64 members.
using ModelMask = std::uint64_t;

template <class E>
constexpr ModelMask MaskOf(std::initializer_list<E> values)
{
    ModelMask mask = 0;
    for (E value : values)
        mask |= ModelMask{1} << static_cast<std::uint8_t>(value);
    return mask;
}

template <class E>
EnumSet<E> SetOfMask(ModelMask mask)
{
    EnumSet<E> set;
    for (int i = 0; i < 64; ++i) {
        if (mask & (ModelMask{1} << i))
            set.insert(static_cast<E>(i));
    }
    return set;
}

// The wiring of a contact input: resistors in ohm (-1 where one does not apply), the external
// supply in volts, the connections it may take and the one it starts with.
struct SModelInputWiring {
    std::int32_t inputOhm;
    std::int32_t switchOhm;
    std::int32_t eolOhm;
    std::int32_t extPsuVolt;
    ModelMask connections;
    EInputConnection_Type connection;
};

// One input channel of a model. Analog kinds (smoke, heat, carbon monoxide) have no zones, are
// programmable and take the model's algorithms and sensitivities; digital inputs take zones,
// programmable and wiring from here.
struct SModelInput {
    EInputChannel_Type kind;
    const char* name;
    std::uint8_t zones = 0;
    bool programmable = false;
    const SModelInputWiring* wiring = nullptr;  // nullptr: not defined
    ModelMask algorithms = 0;
    ModelMask sensitivities = 0;
    // The model's choices, set through the checking setters after the channel's own
    // defaults, the algorithm first (atNONE / isNONE: no choice).
    EInputAlgorithm_Type defaultAlgorithm = EInputAlgorithm_Type::atNONE;
    EInputSensitivity_Type defaultSensitivity = EInputSensitivity_Type::isNONE;
    bool secondFamilyOnly = false;  // created only on panel type 3
};

enum class EModelOutputKind : std::uint8_t { Single, Multi };

// One output channel of a model (3 trigger points, network available, programmable).
struct SModelOutput {
    EModelOutputKind kind;
    const char* name;
    bool sounder = false;
    bool beacon = false;
    bool twoZonesOnFirstFamily = false;  // else 4 zones on every panel
};

// The base a model is fitted on.
enum class EModelBase : std::uint8_t {
    None,
    // The catalogue's bases, a programmable "Base Output".
    CatalogueWithOutput,
    // As CatalogueWithOutput on the second family; on the first only NORMAL, ISOLATOR and
    // ADDRESSABLE and no base output.
    CatalogueWithOutputOnSecondFamily,
    // Only a sounder base, with a "Base Output" that is not programmable.
    SounderOnly,
    // The catalogue's bases, with a programmable "Base Output" only under the output gate.
    CatalogueWithGatedOutput,
};

// Behaviour beyond the family's, given by a class of its own.
enum class EModelBehaviour : std::uint8_t {
    Family,
    DoorModule,         // TQVIOVKH322
    DualDetector,       // TQVIONXB322
    ActivationUnit,     // TQVIOPAX322, TQVIOJAX372
    KeySafe,            // TQVIOROF322
    SounderNacModule,   // TQVIOHOQ322
};

// The members from first to last.
template <class E>
constexpr ModelMask MaskOfRange(E first, E last)
{
    ModelMask mask = 0;
    for (int i = static_cast<std::uint8_t>(first); i <= static_cast<std::uint8_t>(last); ++i)
        mask |= ModelMask{1} << i;
    return mask;
}

// The tone sets of the sounder models: every tone but NONE and the Australian sound; every
// tone but NONE, TEMPORAL_3 and CONTINUOUS_850.
constexpr ModelMask kSonavireDeviceTones =
    MaskOfRange(ESonavireTone_Type::stDUTCH_SLOW_WHOOP, ESonavireTone_Type::stCONVENTIONAL_BELL);
constexpr ModelMask kAvBaseDeviceTones =
    MaskOfRange(ESonavireTone_Type::stDUTCH_SLOW_WHOOP, ESonavireTone_Type::stAUSTRALIAN_SOUND) &
    ~MaskOf({ESonavireTone_Type::stTEMPORAL_3, ESonavireTone_Type::stCONTINUOUS_850});

// Tones, volume steps (dB, lowest first) and sub-types of a sounder or beacon model.
struct SModelSound {
    ModelMask tones;
    std::span<const std::uint8_t> volumes_dB;
    ModelMask subtypes;  // the lowest member is the default
};

struct SModelLayout {
    std::span<const SModelInput> inputs = {};
    // The outputs; for a gated model those of the open gate (panel type 3 from firmware
    // "1.10"), with the one combined output below in their place otherwise.
    std::span<const SModelOutput> outputs = {};
    const SModelOutput* combinedOutput = nullptr;
    EModelBase base = EModelBase::None;
    ELoopDeviceBase_Type defaultBase = ELoopDeviceBase_Type::btNONE;
    EModelBehaviour behaviour = EModelBehaviour::Family;
    const SModelSound* sound = nullptr;
    // Defaults and rules beyond the constants.
    bool resetsChannels = false;     // SetAtDefault also resets the channels
    bool extPowerDefault = false;    // SetAtDefault sets the external supply
    bool beaconBlinksDefault = false;
    bool narrowsAlgorithms = false;  // heat and smoke (or carbon-monoxide) algorithms exclude each other
    bool remoteLed = false;
};

// Activation points equal to the number of inputs created (they depend on the panel type).
constexpr std::int32_t kActivationPointPerInput = -1;

struct SLoopDeviceModel {
    ELoopDevice_Type type;
    const char* className;
    ELoopDeviceFamily_Type family;
    std::uint8_t zones;
    bool needsBase;
    bool led;
    bool isolator;
    std::int32_t activationPoints;
    double alarm_mA;
    double standby_mA;
    double unitsAc;
    double unitsDc;
    bool ownSupply;
    bool dori;
    std::uint8_t warningVerifications;
    std::uint8_t alarmVerifications;
    const SModelLayout& layout;
    // Below panel firmware "1.14.0" the panel knows this model as the older one given here
    // (dtNONE: no older model).
    ELoopDevice_Type olderBelow1_14 = ELoopDevice_Type::dtNONE;

    // Whether the gated outputs are split (panel type 3 from firmware "1.10").
    static bool OutputGateOpen(Epanel_Type panelType, const TVersionNumber& panelVersion);
    // The inputs and outputs the model creates for that panel.
    int InputCount(Epanel_Type panelType) const;
    int OutputCount(Epanel_Type panelType, const TVersionNumber& panelVersion) const;
};

// Every model, by ascending type.
std::span<const SLoopDeviceModel> LoopDeviceModels();
// The row of a model; nullptr for a type without a class (dtNONE, dtQV122K, dtQV122KW, ...).
const SLoopDeviceModel* FindLoopDeviceModel(ELoopDevice_Type type);
