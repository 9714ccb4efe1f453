#pragma once
// The configuration page of a loop device on the first family (ppLOOP_DEVICE, 64 bytes). Bytes
// 60 to 62 are alike for every device; what lies before them depends on the device family, so
// the page has one layout per family, each the common tail joined to the family's rows.
#include "panel_link/device_pages/loop_device_page_parts.h"
#include "panel_link/device_pages/output_channel_layout.h"

inline constexpr int kOutputZones733 = 4;
inline constexpr int kIoInputs733 = 3;
inline constexpr int kIoOutputs733 = 4;
inline constexpr int kDeviceSounds = 5; // alarm, prealarm, fault, warning, walk test

// An I/O module's input word: connection code x 8192 + first zone, bit 12 not UseZoneSettings,
// bit 11 event-driven prealarm, bit 10 event-driven warning.
struct SIoInputWordPage {
    quint32 firstZone = 0;
    bool eventDrivenWarning = false;
    bool eventDrivenPrealarm = false;
    bool notUseZoneSettings = false;
    quint32 connection = 0;

    friend bool operator==(const SIoInputWordPage&, const SIoInputWordPage&) = default;
};

inline constexpr std::array kIoInputWordLayout{
    WordBitsField<&SIoInputWordPage::firstZone>(0, FieldKind::BitsBE16, 0, 10),
    WordBitsField<&SIoInputWordPage::eventDrivenWarning>(0, FieldKind::BitsBE16, 10),
    WordBitsField<&SIoInputWordPage::eventDrivenPrealarm>(0, FieldKind::BitsBE16, 11),
    WordBitsField<&SIoInputWordPage::notUseZoneSettings>(0, FieldKind::BitsBE16, 12),
    WordBitsField<&SIoInputWordPage::connection>(0, FieldKind::BitsBE16, 13, 3),
};
static_assert(FieldsFit(kIoInputWordLayout, 2));

// An I/O module's output block: a 24-bit word of first zone x 32768 + second zone, three
// trigger devices and the mask bytes.
struct SIoOutputBlockPage733 {
    quint32 firstZone = 0;
    quint32 secondZone = 0;
    std::array<STriggerDevicePage733, kTriggerDevicesPerOutput> triggers{};
    SOutputMasksPage masks;

    friend bool operator==(const SIoOutputBlockPage733&, const SIoOutputBlockPage733&) = default;
};

inline constexpr int kIoOutputBlockSize733 = 12;

inline constexpr std::array kIoOutputBlockLayout733{
    WordBitsField<&SIoOutputBlockPage733::firstZone>(0, FieldKind::BitsBE24, 15, 9),
    WordBitsField<&SIoOutputBlockPage733::secondZone>(0, FieldKind::BitsBE24, 0, 15),
    GroupField<&SIoOutputBlockPage733::triggers, kTriggerDeviceLayout733>(3, kTriggerDeviceSize733, kTriggerDeviceSize733),
    GroupField<&SIoOutputBlockPage733::masks, kOutputMasksLayout>(9, kOutputMasksSize),
};
static_assert(FieldsFit(kIoOutputBlockLayout733, kIoOutputBlockSize733));

// The single-input module's processing: bit 4 not UseZoneSettings, bit 3 event-driven
// prealarm, bit 1 event-driven warning.
struct SSingleInputProcessingPage {
    bool eventDrivenWarning = false;
    bool eventDrivenPrealarm = false;
    bool notUseZoneSettings = false;

    friend bool operator==(const SSingleInputProcessingPage&, const SSingleInputProcessingPage&) = default;
};

inline constexpr std::array kSingleInputProcessingLayout{
    BitsField<&SSingleInputProcessingPage::eventDrivenWarning>(0, 1),
    BitsField<&SSingleInputProcessingPage::eventDrivenPrealarm>(0, 3),
    BitsField<&SSingleInputProcessingPage::notUseZoneSettings>(0, 4),
};
static_assert(FieldsFit(kSingleInputProcessingLayout, 1));

struct SLoopDevicePage733 {
    // Every family.
    bool emptySlot = false;
    std::array<bool, kIoInputs733> inputsDisabled{}; // the first is the device's on other families
    std::array<bool, kIoOutputs733> outputsDisabled{};
    quint32 typeCode = 0;
    SLedBaseBytePage ledBase;
    // Detectors, call points and the single-input module.
    quint32 deviceZone = 0;
    std::array<quint32, kAlgorithmBytes> algorithms{};
    quint32 alarmVerifications = 0;
    quint32 warningVerifications = 0;
    std::array<quint32, kSmokeThresholdBytes> smokeThresholds{};
    std::array<quint32, kHeatThresholdBytes> heatThresholds{};
    std::array<quint32, kCoThresholdBytes> coThresholds{};
    SDetectorProcessingPage processing;
    // The single-input module.
    quint32 thresholdDay0 = 0;
    quint32 thresholdDay1 = 0;
    quint32 connection = 0;
    SSingleInputProcessingPage singleInputProcessing;
    // Output modules: their output channel 0.
    std::array<quint32, kOutputZones733> zones{};
    std::array<STriggerDevicePage733, kTriggerDevicesPerOutput> triggers{};
    SOutputMasksPage masks;
    quint32 linkedDelay = 0;
    std::array<quint32, kDeviceSounds> sounds{}; // each by the sounder's own sound-byte layout
    quint32 subModel = 0;
    // I/O modules.
    std::array<SIoInputWordPage, kIoInputs733> inputs{};
    std::array<SIoOutputBlockPage733, kIoOutputs733> outputs{};
    std::array<quint32, kIoOutputs733> linkedDelays{};
    std::array<quint32, 2> moduleBytes{}; // door module: byte, supervision time; dual detector: byte

    friend bool operator==(const SLoopDevicePage733&, const SLoopDevicePage733&) = default;
};

inline constexpr std::array kLoopDeviceTail733{
    BitsField<&SLoopDevicePage733::emptySlot>(60, 0),
    BitsField<&SLoopDevicePage733::inputsDisabled>(60, 1),
    BitsField<&SLoopDevicePage733::outputsDisabled>(60, 4),
    NumberField<&SLoopDevicePage733::typeCode>(61, FieldKind::Byte),
    GroupField<&SLoopDevicePage733::ledBase, kLedBaseByteLayout>(62, 1),
};

inline constexpr auto kDetectorPageLayout733 = JoinLayouts(kLoopDeviceTail733, std::array{
    NumberField<&SLoopDevicePage733::deviceZone>(0, FieldKind::BE16),
    NumberField<&SLoopDevicePage733::algorithms>(28, FieldKind::Byte, 1),
    NumberField<&SLoopDevicePage733::alarmVerifications>(31, FieldKind::Byte),
    NumberField<&SLoopDevicePage733::warningVerifications>(32, FieldKind::Byte),
    NumberField<&SLoopDevicePage733::smokeThresholds>(33, FieldKind::Byte, 1),
    NumberField<&SLoopDevicePage733::heatThresholds>(37, FieldKind::Byte, 1),
    NumberField<&SLoopDevicePage733::coThresholds>(47, FieldKind::Byte, 1),
    GroupField<&SLoopDevicePage733::processing, kDetectorProcessingLayout>(59, 1),
});

inline constexpr auto kCallPointPageLayout733 = JoinLayouts(kLoopDeviceTail733, std::array{
    NumberField<&SLoopDevicePage733::deviceZone>(0, FieldKind::BE16),
});

inline constexpr auto kSingleInputPageLayout733 = JoinLayouts(kLoopDeviceTail733, std::array{
    NumberField<&SLoopDevicePage733::deviceZone>(0, FieldKind::BE16),
    NumberField<&SLoopDevicePage733::thresholdDay1>(28, FieldKind::Byte),
    NumberField<&SLoopDevicePage733::thresholdDay0>(29, FieldKind::Byte),
    NumberField<&SLoopDevicePage733::alarmVerifications>(30, FieldKind::Byte),
    NumberField<&SLoopDevicePage733::warningVerifications>(31, FieldKind::Byte),
    NumberField<&SLoopDevicePage733::connection>(32, FieldKind::Byte),
    GroupField<&SLoopDevicePage733::singleInputProcessing, kSingleInputProcessingLayout>(59, 1),
});

inline constexpr auto kOutputModulePageLayout733 = JoinLayouts(kLoopDeviceTail733, std::array{
    NumberField<&SLoopDevicePage733::zones>(0, FieldKind::BE16, 2),
    GroupField<&SLoopDevicePage733::triggers, kTriggerDeviceLayout733>(28, kTriggerDeviceSize733, kTriggerDeviceSize733),
    GroupField<&SLoopDevicePage733::masks, kOutputMasksLayout>(34, kOutputMasksSize),
    NumberField<&SLoopDevicePage733::linkedDelay>(38, FieldKind::Byte),
    NumberField<&SLoopDevicePage733::sounds>(39, FieldKind::Byte, 1),
    NumberField<&SLoopDevicePage733::subModel>(44, FieldKind::Byte),
});

inline constexpr auto kIoModulePageLayout733 = JoinLayouts(kLoopDeviceTail733, std::array{
    GroupField<&SLoopDevicePage733::inputs, kIoInputWordLayout>(0, 2, 2),
    GroupField<&SLoopDevicePage733::outputs, kIoOutputBlockLayout733>(6, kIoOutputBlockSize733, kIoOutputBlockSize733),
    NumberField<&SLoopDevicePage733::linkedDelays>(54, FieldKind::Byte, 1),
    NumberField<&SLoopDevicePage733::moduleBytes>(58, FieldKind::Byte, 1),
});

static_assert(FieldsFit(kDetectorPageLayout733, 63) && FieldsFit(kCallPointPageLayout733, 63)
              && FieldsFit(kSingleInputPageLayout733, 63) && FieldsFit(kOutputModulePageLayout733, 63)
              && FieldsFit(kIoModulePageLayout733, 63));
