#pragma once
// The parts of an output channel that the panel output pages and the loop devices' output
// blocks share: the three mask bytes (which zone, point, panel and network events drive the
// output, with behaviour bits in the unused places), the behaviour byte of the second family
// and the trigger devices of both families.
#include "panel_link/page_codec/page_field.h"

struct SOutputMasksPage {
    // Zone byte.
    bool zoneWalkTest = false;
    bool disabled = false; // panel outputs only
    bool zoneDoubleKnock = false;
    bool zoneAlarm = false;
    bool zonePrealarm = false;
    bool zoneFault = false;
    bool zoneWarning = false;
    // Point byte.
    bool activeOnDisablement = false;
    bool nacFireOrBackupLine = false; // SetAsNacFire, or BackupPSTNLine on a non-NAC panel output
    bool silenceable = false;
    bool pointAlarm = false;
    bool pointPrealarm = false;
    bool pointFault = false;
    bool pointWarning = false;
    // Panel and network byte.
    bool networkAlarm = false;
    bool panelAlarm = false;
    bool networkPrealarm = false;
    bool panelPrealarm = false;
    bool networkFault = false;
    bool panelFault = false;
    bool networkWarning = false;
    bool panelWarning = false;

    friend bool operator==(const SOutputMasksPage&, const SOutputMasksPage&) = default;
};

inline constexpr int kOutputMasksSize = 3;

inline constexpr std::array kOutputMasksLayout{
    BitsField<&SOutputMasksPage::zoneWalkTest>(0, 0),
    BitsField<&SOutputMasksPage::disabled>(0, 2),
    BitsField<&SOutputMasksPage::zoneDoubleKnock>(0, 3),
    BitsField<&SOutputMasksPage::zoneAlarm>(0, 4),
    BitsField<&SOutputMasksPage::zonePrealarm>(0, 5),
    BitsField<&SOutputMasksPage::zoneFault>(0, 6),
    BitsField<&SOutputMasksPage::zoneWarning>(0, 7),
    BitsField<&SOutputMasksPage::activeOnDisablement>(1, 0),
    BitsField<&SOutputMasksPage::nacFireOrBackupLine>(1, 1),
    BitsField<&SOutputMasksPage::silenceable>(1, 3),
    BitsField<&SOutputMasksPage::pointAlarm>(1, 4),
    BitsField<&SOutputMasksPage::pointPrealarm>(1, 5),
    BitsField<&SOutputMasksPage::pointFault>(1, 6),
    BitsField<&SOutputMasksPage::pointWarning>(1, 7),
    BitsField<&SOutputMasksPage::networkAlarm>(2, 0),
    BitsField<&SOutputMasksPage::panelAlarm>(2, 1),
    BitsField<&SOutputMasksPage::networkPrealarm>(2, 2),
    BitsField<&SOutputMasksPage::panelPrealarm>(2, 3),
    BitsField<&SOutputMasksPage::networkFault>(2, 4),
    BitsField<&SOutputMasksPage::panelFault>(2, 5),
    BitsField<&SOutputMasksPage::networkWarning>(2, 6),
    BitsField<&SOutputMasksPage::panelWarning>(2, 7),
};
static_assert(FieldsFit(kOutputMasksLayout, kOutputMasksSize));

// The second family's behaviour byte.
struct SOutputFlagsPage {
    bool timedWarning = false;
    bool monostable = false;
    bool pulseOnPrealarm = false;
    bool pulseOnWarning = false;
    bool pulseOnDetectorAlarm = false;
    bool usePanelSettings = false;

    friend bool operator==(const SOutputFlagsPage&, const SOutputFlagsPage&) = default;
};

inline constexpr std::array kOutputFlagsLayout{
    BitsField<&SOutputFlagsPage::timedWarning>(0, 0),
    BitsField<&SOutputFlagsPage::monostable>(0, 1),
    BitsField<&SOutputFlagsPage::pulseOnPrealarm>(0, 2),
    BitsField<&SOutputFlagsPage::pulseOnWarning>(0, 3),
    BitsField<&SOutputFlagsPage::pulseOnDetectorAlarm>(0, 4),
    BitsField<&SOutputFlagsPage::usePanelSettings>(0, 5),
};
static_assert(FieldsFit(kOutputFlagsLayout, 1));

// A trigger device on the second family: logic-loop index, low byte of the address, channel, 0.
struct STriggerDevicePage {
    quint32 logicLoop = 0;
    quint32 address = 0;
    quint32 channel = 0;

    friend bool operator==(const STriggerDevicePage&, const STriggerDevicePage&) = default;
};

inline constexpr int kTriggerDeviceSize = 4;
inline constexpr int kTriggerDevicesPerOutput = 3;

inline constexpr std::array kTriggerDeviceLayout{
    NumberField<&STriggerDevicePage::logicLoop>(0, FieldKind::Byte),
    NumberField<&STriggerDevicePage::address>(1, FieldKind::Byte),
    NumberField<&STriggerDevicePage::channel>(2, FieldKind::Byte),
};
static_assert(FieldsFit(kTriggerDeviceLayout, kTriggerDeviceSize));

// A trigger device on the first family: the loop byte (ELinkLoopNumbering::TriggerDevice) and
// the low byte of the address; the channel is always 0.
struct STriggerDevicePage733 {
    quint32 loopByte = 0;
    quint32 address = 0;

    friend bool operator==(const STriggerDevicePage733&, const STriggerDevicePage733&) = default;
};

inline constexpr int kTriggerDeviceSize733 = 2;

inline constexpr std::array kTriggerDeviceLayout733{
    NumberField<&STriggerDevicePage733::loopByte>(0, FieldKind::Byte),
    NumberField<&STriggerDevicePage733::address>(1, FieldKind::Byte),
};
static_assert(FieldsFit(kTriggerDeviceLayout733, kTriggerDeviceSize733));
