#pragma once
// The configuration page of a loop device on the second family (ppLOOP_DEVICE, 256 bytes).
// Four output blocks and the bytes from 185 on are alike for every device; the start of the
// page and bytes 180 to 184 depend on the device family, so the page has one layout per family,
// each the common rows joined to the family's.
#include "panel_link/device_pages/loop_device_page_parts.h"
#include "panel_link/device_pages/output_channel_layout.h"

inline constexpr int kOutputBlocks736 = 4;
inline constexpr int kOutputBlockSize736 = 28;
inline constexpr int kOutputZones736 = 4;
inline constexpr int kIoInputs736 = 4;
inline constexpr int kIoInputZones736 = 4;
inline constexpr int kDeviceBytes736 = 5; // 180 to 184: the sounds, or the module bytes

// Output block k at 68 + 28 k: an output channel of a module, or a detector's base and
// remote-LED outputs.
struct SOutputBlockPage736 {
    std::array<quint32, kOutputZones736> zones{};
    std::array<STriggerDevicePage, kTriggerDevicesPerOutput> triggers{};
    SOutputMasksPage masks;
    quint32 linkedDelay = 0;
    SOutputFlagsPage flags;

    friend bool operator==(const SOutputBlockPage736&, const SOutputBlockPage736&) = default;
};

inline constexpr std::array kOutputBlockLayout736{
    NumberField<&SOutputBlockPage736::zones>(0, FieldKind::BE16, 2),
    GroupField<&SOutputBlockPage736::triggers, kTriggerDeviceLayout>(8, kTriggerDeviceSize, kTriggerDeviceSize),
    GroupField<&SOutputBlockPage736::masks, kOutputMasksLayout>(20, kOutputMasksSize),
    NumberField<&SOutputBlockPage736::linkedDelay>(23, FieldKind::Byte),
    GroupField<&SOutputBlockPage736::flags, kOutputFlagsLayout>(24, 1),
};
static_assert(FieldsFit(kOutputBlockLayout736, kOutputBlockSize736));

// An I/O module's input channel settings at 32 + 8 i.
struct SIoInputPage736 {
    quint32 thresholdDay1 = 0;
    quint32 thresholdDay0 = 0;
    quint32 alarmVerifications = 0;
    quint32 warningVerifications = 0;
    quint32 connection = 0;
    bool restorableWarning = false;
    bool eventDrivenWarning = false;
    bool eventDrivenPrealarm = false;
    bool notUseZoneSettings = false;
    bool fast = false;

    friend bool operator==(const SIoInputPage736&, const SIoInputPage736&) = default;
};

inline constexpr int kIoInputSize736 = 8;

inline constexpr std::array kIoInputLayout736{
    NumberField<&SIoInputPage736::thresholdDay1>(0, FieldKind::Byte),
    NumberField<&SIoInputPage736::thresholdDay0>(1, FieldKind::Byte),
    NumberField<&SIoInputPage736::alarmVerifications>(2, FieldKind::Byte),
    NumberField<&SIoInputPage736::warningVerifications>(3, FieldKind::Byte),
    NumberField<&SIoInputPage736::connection>(4, FieldKind::Byte),
    BitsField<&SIoInputPage736::restorableWarning>(5, 0),
    BitsField<&SIoInputPage736::eventDrivenWarning>(5, 1),
    BitsField<&SIoInputPage736::eventDrivenPrealarm>(5, 3),
    BitsField<&SIoInputPage736::notUseZoneSettings>(5, 4),
    BitsField<&SIoInputPage736::fast>(5, 6),
};
static_assert(FieldsFit(kIoInputLayout736, kIoInputSize736));

// An I/O module's input channel zone numbers at 8 i.
struct SIoInputZonesPage736 {
    std::array<quint32, kIoInputZones736> zones{};

    friend bool operator==(const SIoInputZonesPage736&, const SIoInputZonesPage736&) = default;
};

inline constexpr std::array kIoInputZonesLayout736{
    NumberField<&SIoInputZonesPage736::zones>(0, FieldKind::BE16, 2),
};
static_assert(FieldsFit(kIoInputZonesLayout736, 2 * kIoInputZones736));

struct SLoopDevicePage736 {
    // Every family.
    std::array<SOutputBlockPage736, kOutputBlocks736> outputs{};
    quint32 subModel = 0;
    quint32 physicalLoop = 0; // absolute physical loop - 1
    std::array<bool, 4> inputsProgrammable{}; // the first is the device's where it has no programmable channel
    std::array<bool, 4> outputsProgrammable{};
    std::array<bool, 4> inputsDisabled{}; // likewise
    std::array<bool, 4> outputsDisabled{};
    quint32 typeCode = 0;
    SLedBaseBytePage ledBase;
    quint32 subId = 0;
    // Detectors and call points; I/O modules with zones and no programmable channel put it in
    // input 0's first zone, the same bytes.
    quint32 deviceZone = 0;
    // Detectors.
    std::array<quint32, kAlgorithmBytes> algorithms{};
    quint32 alarmVerifications = 0;
    quint32 warningVerifications = 0;
    std::array<quint32, kSmokeThresholdBytes> smokeThresholds{};
    std::array<quint32, kHeatThresholdBytes> heatThresholds{};
    std::array<quint32, kCoThresholdBytes> coThresholds{};
    SDetectorProcessingPage processing;
    // I/O modules.
    std::array<SIoInputZonesPage736, kIoInputs736> inputZones{};
    std::array<SIoInputPage736, kIoInputs736> inputs{};
    // Output modules: the five sound bytes; I/O modules: the module bytes.
    std::array<quint32, kDeviceBytes736> deviceBytes{};

    friend bool operator==(const SLoopDevicePage736&, const SLoopDevicePage736&) = default;
};

inline constexpr std::array kLoopDeviceCommon736{
    GroupField<&SLoopDevicePage736::outputs, kOutputBlockLayout736>(68, kOutputBlockSize736, kOutputBlockSize736),
    NumberField<&SLoopDevicePage736::subModel>(185, FieldKind::Byte),
    NumberField<&SLoopDevicePage736::physicalLoop>(188, FieldKind::Byte),
    BitsField<&SLoopDevicePage736::inputsProgrammable>(189, 0),
    BitsField<&SLoopDevicePage736::outputsProgrammable>(189, 4),
    BitsField<&SLoopDevicePage736::inputsDisabled>(190, 0),
    BitsField<&SLoopDevicePage736::outputsDisabled>(190, 4),
    NumberField<&SLoopDevicePage736::typeCode>(191, FieldKind::Byte),
    GroupField<&SLoopDevicePage736::ledBase, kLedBaseByteLayout>(192, 1),
    NumberField<&SLoopDevicePage736::subId>(194, FieldKind::Byte),
};

inline constexpr auto kDetectorPageLayout736 = JoinLayouts(kLoopDeviceCommon736, std::array{
    NumberField<&SLoopDevicePage736::deviceZone>(0, FieldKind::BE16),
    NumberField<&SLoopDevicePage736::algorithms>(32, FieldKind::Byte, 1),
    NumberField<&SLoopDevicePage736::alarmVerifications>(36, FieldKind::Byte),
    NumberField<&SLoopDevicePage736::warningVerifications>(37, FieldKind::Byte),
    NumberField<&SLoopDevicePage736::smokeThresholds>(38, FieldKind::Byte, 1),
    NumberField<&SLoopDevicePage736::heatThresholds>(42, FieldKind::Byte, 1),
    NumberField<&SLoopDevicePage736::coThresholds>(52, FieldKind::Byte, 1),
    GroupField<&SLoopDevicePage736::processing, kDetectorProcessingLayout>(64, 1),
});

inline constexpr auto kCallPointPageLayout736 = JoinLayouts(kLoopDeviceCommon736, std::array{
    NumberField<&SLoopDevicePage736::deviceZone>(0, FieldKind::BE16),
});

inline constexpr auto kOutputModulePageLayout736 = JoinLayouts(kLoopDeviceCommon736, std::array{
    NumberField<&SLoopDevicePage736::deviceBytes>(180, FieldKind::Byte, 1),
});

inline constexpr auto kIoModulePageLayout736 = JoinLayouts(kLoopDeviceCommon736, std::array{
    GroupField<&SLoopDevicePage736::inputZones, kIoInputZonesLayout736>(0, 2 * kIoInputZones736, 2 * kIoInputZones736),
    GroupField<&SLoopDevicePage736::inputs, kIoInputLayout736>(32, kIoInputSize736, kIoInputSize736),
    NumberField<&SLoopDevicePage736::deviceBytes>(180, FieldKind::Byte, 1),
});

static_assert(FieldsFit(kDetectorPageLayout736, 255) && FieldsFit(kCallPointPageLayout736, 255)
              && FieldsFit(kOutputModulePageLayout736, 255) && FieldsFit(kIoModulePageLayout736, 255));
