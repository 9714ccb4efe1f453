#pragma once
// Parts of the loop-device pages that both families lay out alike: the LED and base byte, a
// detector's processing bits and the module bytes of the door module and of the dual detector
// module.
#include "panel_link/page_codec/page_field.h"

// Bit 0: no LED, or an LED that does not blink (on the sounder bases: not beacon mode); bits 1
// to 5 the fitted base; bit 7 the device is the panel's Dori interface.
struct SLedBaseBytePage {
    bool ledNotBlinking = false;
    bool baseNormal = false;
    bool baseIsolator = false;
    bool baseSounder = false;
    bool baseRelay = false;
    bool baseAddressable = false;
    bool doriIf = false;

    friend bool operator==(const SLedBaseBytePage&, const SLedBaseBytePage&) = default;
};

inline constexpr std::array kLedBaseByteLayout{
    BitsField<&SLedBaseBytePage::ledNotBlinking>(0, 0),
    BitsField<&SLedBaseBytePage::baseNormal>(0, 1),
    BitsField<&SLedBaseBytePage::baseIsolator>(0, 2),
    BitsField<&SLedBaseBytePage::baseSounder>(0, 3),
    BitsField<&SLedBaseBytePage::baseRelay>(0, 4),
    BitsField<&SLedBaseBytePage::baseAddressable>(0, 5),
    BitsField<&SLedBaseBytePage::doriIf>(0, 7),
};
static_assert(FieldsFit(kLedBaseByteLayout, 1));

// Event-driven processing of a detector.
struct SDetectorProcessingPage {
    bool eventDrivenWarning = false;
    bool eventDrivenPrealarm = false;
    bool notUseZoneSettings = false;
    bool driftCompensation = false;

    friend bool operator==(const SDetectorProcessingPage&, const SDetectorProcessingPage&) = default;
};

inline constexpr std::array kDetectorProcessingLayout{
    BitsField<&SDetectorProcessingPage::eventDrivenWarning>(0, 2),
    BitsField<&SDetectorProcessingPage::eventDrivenPrealarm>(0, 3),
    BitsField<&SDetectorProcessingPage::notUseZoneSettings>(0, 4),
    BitsField<&SDetectorProcessingPage::driftCompensation>(0, 5),
};
static_assert(FieldsFit(kDetectorProcessingLayout, 1));

// The door module's byte: door supervision reported as a warning, the input function mode
// (normal 0, door activation 1, door monitoring 2), loop supervision, external supply.
struct SDoorModuleBytePage {
    bool doorSupervisionWarning = false;
    quint32 functionMode = 0;
    bool loopSupervisionActive = false;
    bool extPwr = false;

    friend bool operator==(const SDoorModuleBytePage&, const SDoorModuleBytePage&) = default;
};

inline constexpr std::array kDoorModuleByteLayout{
    BitsField<&SDoorModuleBytePage::doorSupervisionWarning>(0, 3),
    BitsField<&SDoorModuleBytePage::functionMode>(0, 4, 2),
    BitsField<&SDoorModuleBytePage::loopSupervisionActive>(0, 6),
    BitsField<&SDoorModuleBytePage::extPwr>(0, 7),
};
static_assert(FieldsFit(kDoorModuleByteLayout, 1));

// The dual detector module's byte: threshold set, reset period as ResetPeriod_s / 5 - 1 (5 to
// 20 s), alarm verification, gas source or sink configuration, external supply.
struct SDualDetectorBytePage {
    quint32 thresholdsSetIdx = 0;
    quint32 resetPeriodCode = 0;
    bool alarmVerificationActive = false;
    bool gasSource = false;
    bool gasSink = false;
    bool extPwr = false;

    friend bool operator==(const SDualDetectorBytePage&, const SDualDetectorBytePage&) = default;
};

inline constexpr std::array kDualDetectorByteLayout{
    BitsField<&SDualDetectorBytePage::thresholdsSetIdx>(0, 0, 2),
    BitsField<&SDualDetectorBytePage::resetPeriodCode>(0, 2, 2),
    BitsField<&SDualDetectorBytePage::alarmVerificationActive>(0, 4),
    BitsField<&SDualDetectorBytePage::gasSource>(0, 5),
    BitsField<&SDualDetectorBytePage::gasSink>(0, 6),
    BitsField<&SDualDetectorBytePage::extPwr>(0, 7),
};
static_assert(FieldsFit(kDualDetectorByteLayout, 1));

// Only the external-supply bit (the other modules that may be powered from outside).
struct SExtPwrBytePage {
    bool extPwr = false;

    friend bool operator==(const SExtPwrBytePage&, const SExtPwrBytePage&) = default;
};

inline constexpr std::array kExtPwrByteLayout{
    BitsField<&SExtPwrBytePage::extPwr>(0, 7),
};

// Thresholds of a detector's channels: day and night entries by turns.
inline constexpr int kSmokeThresholdBytes = 4; // entries 0 and 1
inline constexpr int kHeatThresholdBytes = 10; // entries 0 to 4
inline constexpr int kCoThresholdBytes = 12;   // entries 0 to 5
inline constexpr int kAlgorithmBytes = 3;
