/*
 * Describes the second family's options page. SOptionsPage736 holds the values, and
 * kOptionsPageLayout736 places each member at a byte offset with its encoding so the page codec
 * can read and write it. The page carries the members shared with the first family at other
 * offsets. It adds the panel ID bytes, named alarm delays, an installer1 code, seven user codes,
 * hardware options, reminders and sound settings. ImportPanelIdPage decodes the whole record but
 * keeps only the ID bytes.
 */
#pragma once
// The options page of the second family (ppPANEL_OPTIONS, 256 bytes).
#include "panel_link/config_pages/options_page_parts.h"
#include "panel_link/page_codec/sound_byte_layout.h"

inline constexpr int kOptionsPhysicalLoops736 = 8;
inline constexpr int kOptionsSlaves736 = 7;
inline constexpr int kOptionsRepeaters736 = 8;
inline constexpr int kOptionsUsers736 = 7; // users 1 to 7
inline constexpr int kOptionsReminders736 = 3;
inline constexpr int kRawPanelIdWidth = 4;
inline constexpr int kAlarmDelayNameWidth = 10;

struct SOptionsPage736 {
    // Here the installer code comes first, at 0, and the user code at 5, the reverse of the first
    // family. Both are 5 LCD-coded bytes.
    QString installerCode;
    QString userCode;
    quint32 lockInstallerPwd = 0;
    quint32 resetDelay = 0;
    // The four delays are big-endian 16-bit values at 12 to 19, after the lock and reset bytes at
    // 10 and 11.
    quint32 prealarmDelay = 0;
    quint32 investigationDelay = 0;
    quint32 powerLossDelay = 0;
    quint32 silencingDelay = 0;
    quint32 language = 0;
    // Eight wiring bytes at 21 to 28, loop 1 first; the working mode follows at 29.
    std::array<quint32, kOptionsPhysicalLoops736> wiring{};
    quint32 workingMode = 0;
    STimeSwitchPage nightToDay;
    STimeSwitchPage dayToNight;
    quint32 outputDisabled = 0;
    quint32 convZoneDisabled = 0;
    quint32 netAddress = 0;
    SNetworkBytePage network;
    std::array<quint32, kOptionsSlaves736> slaves{};
    std::array<quint32, kOptionsRepeaters736> repeaters{};
    quint32 mfiPresent = 0;
    quint32 mfiEnabled = 0;
    // Four bytes at 55 to 58, and the only member ImportPanelIdPage uses.
    QByteArray rawPanelId;
    SCommunicatorBytePage communicators;
    // Each alarm delay has a 12-byte record from 60: its 10-byte name, then its delay byte, then a
    // byte no field uses. Delay 1 thus has its name at 72 to 81 and its value at 82, and the five
    // records end at 119.
    std::array<std::optional<QString>, kAlarmDelays> alarmDelayNames;
    std::array<quint32, kAlarmDelays> alarmDelays{}; // tens of seconds
    // The installer1 code sits at 120 to 124 and its presence byte at 125; 126 and 127 have no
    // field.
    std::optional<QString> installer1Code;
    quint32 installer1Presence = 0;
    // Seven 8-byte user records start at 128: the code at 128 + 8i, the presence at 133 + 8i, and
    // two unused bytes. The user at index 1 has its code at 136 to 140 and its presence at 141,
    // and the last record ends at 183.
    std::array<std::optional<QString>, kOptionsUsers736> userCodes;
    std::array<quint32, kOptionsUsers736> userPresences{};
    // Single bytes from 184 to 191; byte 188 has no field.
    quint32 variant = 0;
    quint32 powerSupply = 0;
    quint32 reActivationOnNewAlarm = 0;
    quint32 batteryType = 0;
    quint32 silencingDelayDisabled = 0;
    quint32 monostableOutputsDuration = 0;
    quint32 screenSaverDisabled = 0;
    // Three reminders in the time-switch layout, two bytes each, at 192 to 197.
    std::array<STimeSwitchPage, kOptionsReminders736> reminders{};
    // Each sound takes one byte. The Sonavire sounds start at 198 with a bit layout, and the
    // AV-base sounds start at 201 with the tone-and-volume layout.
    std::array<SSoundBytePage, kSoundsPerOptionsGroup> sonavireSounds{};
    std::array<SSoundBytePage, kSoundsPerOptionsGroup> avBaseSounds{};
    // These are bits 2, 3 and 4 of byte 204; the other bits of that byte have no field.
    bool pulseOnPrealarm = false;
    bool pulseOnWarning = false;
    bool pulseOnDetectorAlarm = false;
    quint32 timedWarningDuration = 0;
    std::array<SSoundBytePage, kSoundsPerOptionsGroup> sonavireBeaconSounds{};
    std::array<SSoundBytePage, kSoundsPerOptionsGroup> avBaseBeaconSounds{};

    friend bool operator==(const SOptionsPage736&, const SOptionsPage736&) = default;
};

// The beacon sounds at 206 and 209 share one byte layout; their bit 4 is the Sonavire volume not
// 0, and the AV-base volume above 1.
inline constexpr std::array kOptionsPageLayout736{
    TextField<&SOptionsPage736::installerCode>(0, kUserCodeWidth, PageTextCode::Lcd),
    TextField<&SOptionsPage736::userCode>(5, kUserCodeWidth, PageTextCode::Lcd),
    NumberField<&SOptionsPage736::lockInstallerPwd>(10, FieldKind::Byte),
    NumberField<&SOptionsPage736::resetDelay>(11, FieldKind::Byte),
    NumberField<&SOptionsPage736::prealarmDelay>(12, FieldKind::BE16),
    NumberField<&SOptionsPage736::investigationDelay>(14, FieldKind::BE16),
    NumberField<&SOptionsPage736::powerLossDelay>(16, FieldKind::BE16),
    NumberField<&SOptionsPage736::silencingDelay>(18, FieldKind::BE16),
    NumberField<&SOptionsPage736::language>(20, FieldKind::Byte),
    NumberField<&SOptionsPage736::wiring>(21, FieldKind::Byte, 1),
    NumberField<&SOptionsPage736::workingMode>(29, FieldKind::Byte),
    GroupField<&SOptionsPage736::nightToDay, kTimeSwitchLayout>(30, 2),
    GroupField<&SOptionsPage736::dayToNight, kTimeSwitchLayout>(32, 2),
    NumberField<&SOptionsPage736::outputDisabled>(34, FieldKind::Byte),
    NumberField<&SOptionsPage736::convZoneDisabled>(35, FieldKind::Byte),
    NumberField<&SOptionsPage736::netAddress>(36, FieldKind::Byte),
    GroupField<&SOptionsPage736::network, kNetworkByteLayout>(37, 1),
    NumberField<&SOptionsPage736::slaves>(38, FieldKind::Byte, 1),
    NumberField<&SOptionsPage736::repeaters>(45, FieldKind::Byte, 1),
    NumberField<&SOptionsPage736::mfiPresent>(53, FieldKind::Byte),
    NumberField<&SOptionsPage736::mfiEnabled>(54, FieldKind::Byte),
    BytesField<&SOptionsPage736::rawPanelId>(55, kRawPanelIdWidth, '\0'),
    GroupField<&SOptionsPage736::communicators, kCommunicatorByteLayout>(59, 1),
    TextField<&SOptionsPage736::alarmDelayNames>(60, kAlarmDelayNameWidth, PageTextCode::Lcd, 12),
    NumberField<&SOptionsPage736::alarmDelays>(70, FieldKind::Byte, 12),
    TextField<&SOptionsPage736::installer1Code>(120, kUserCodeWidth, PageTextCode::Lcd),
    NumberField<&SOptionsPage736::installer1Presence>(125, FieldKind::Byte),
    TextField<&SOptionsPage736::userCodes>(128, kUserCodeWidth, PageTextCode::Lcd, 8),
    NumberField<&SOptionsPage736::userPresences>(133, FieldKind::Byte, 8),
    NumberField<&SOptionsPage736::variant>(184, FieldKind::Byte),
    NumberField<&SOptionsPage736::powerSupply>(185, FieldKind::Byte),
    NumberField<&SOptionsPage736::reActivationOnNewAlarm>(186, FieldKind::Byte),
    NumberField<&SOptionsPage736::batteryType>(187, FieldKind::Byte),
    NumberField<&SOptionsPage736::silencingDelayDisabled>(189, FieldKind::Byte),
    NumberField<&SOptionsPage736::monostableOutputsDuration>(190, FieldKind::Byte),
    NumberField<&SOptionsPage736::screenSaverDisabled>(191, FieldKind::Byte),
    GroupField<&SOptionsPage736::reminders, kTimeSwitchLayout>(192, 2, 2),
    GroupField<&SOptionsPage736::sonavireSounds, kToneAndVolumeBitLayout>(198, 1, 1),
    GroupField<&SOptionsPage736::avBaseSounds, kToneAndVolumeLayout>(201, 1, 1),
    BitsField<&SOptionsPage736::pulseOnPrealarm>(204, 2),
    BitsField<&SOptionsPage736::pulseOnWarning>(204, 3),
    BitsField<&SOptionsPage736::pulseOnDetectorAlarm>(204, 4),
    NumberField<&SOptionsPage736::timedWarningDuration>(205, FieldKind::Byte),
    GroupField<&SOptionsPage736::sonavireBeaconSounds, kToneVolumeIntensityLayout>(206, 1, 1),
    GroupField<&SOptionsPage736::avBaseBeaconSounds, kToneVolumeIntensityLayout>(209, 1, 1),
};
// FieldsFit checks the whole layout against the page at compile time, so a layout it rejects stops
// the build.
static_assert(FieldsFit(kOptionsPageLayout736, 255));
