/*
 * Describes the first family's options page as a record plus a field layout. SOptionsPage733 holds
 * each value as a number, string, array or sub-record, and kOptionsPageLayout733 gives each
 * member's byte offset and encoding so the page codec can move the record to and from the raw
 * page. SharedOptionsOf and ApplySharedOptions fill and apply the members this family shares with
 * the second one. The defaulted equality compares two records member by member.
 */
#pragma once
// The options page of the first family (ppPANEL_OPTIONS, 64 bytes).
#include "panel_link/config_pages/options_page_parts.h"

// Array sizes for the wiring, slave and repeater members, and each must match the bytes the layout
// gives them: 13 repeaters one byte apart from 37 end at 49, which leaves byte 50 for the
// communicators.
inline constexpr int kOptionsPhysicalLoops733 = 2;
inline constexpr int kOptionsSlaves733 = 7;
inline constexpr int kOptionsRepeaters733 = 13;

struct SOptionsPage733 {
    QString userCode;
    QString installerCode;
    quint32 prealarmDelay = 0;
    quint32 investigationDelay = 0;
    quint32 powerLossDelay = 0;
    quint32 silencingDelay = 0;
    quint32 language = 0;
    std::array<quint32, kOptionsPhysicalLoops733> wiring{};
    STimeSwitchPage nightToDay;
    STimeSwitchPage dayToNight;
    quint32 outputDisabled = 0;
    quint32 convZoneDisabled = 0;
    SNetworkBytePage network;
    quint32 workingMode = 0;
    quint32 netAddress = 0;
    std::array<quint32, kOptionsSlaves733> slaves{};
    std::array<quint32, kOptionsRepeaters733> repeaters{};
    SCommunicatorBytePage communicators;
    std::array<quint32, kAlarmDelays> alarmDelays{}; // tens of seconds
    quint32 resetDelay = 0;
    quint32 lockInstallerPwd = 0;
    quint32 mfiPresent = 0;
    quint32 mfiEnabled = 0;

    friend bool operator==(const SOptionsPage733&, const SOptionsPage733&) = default;
};

// The two codes take 5 bytes each, at 0 and 5. The four delays are big-endian 16-bit values at 10
// to 17. Arrays are laid one byte apart (wiring 19-20, slaves 30-36, alarm delays 51-55), and each
// time switch takes two bytes, at 21 and 23.
inline constexpr std::array kOptionsPageLayout733{
    TextField<&SOptionsPage733::userCode>(0, kUserCodeWidth, PageTextCode::Lcd),
    TextField<&SOptionsPage733::installerCode>(5, kUserCodeWidth, PageTextCode::Lcd),
    NumberField<&SOptionsPage733::prealarmDelay>(10, FieldKind::BE16),
    NumberField<&SOptionsPage733::investigationDelay>(12, FieldKind::BE16),
    NumberField<&SOptionsPage733::powerLossDelay>(14, FieldKind::BE16),
    NumberField<&SOptionsPage733::silencingDelay>(16, FieldKind::BE16),
    NumberField<&SOptionsPage733::language>(18, FieldKind::Byte),
    NumberField<&SOptionsPage733::wiring>(19, FieldKind::Byte, 1),
    GroupField<&SOptionsPage733::nightToDay, kTimeSwitchLayout>(21, 2),
    GroupField<&SOptionsPage733::dayToNight, kTimeSwitchLayout>(23, 2),
    NumberField<&SOptionsPage733::outputDisabled>(25, FieldKind::Byte),
    NumberField<&SOptionsPage733::convZoneDisabled>(26, FieldKind::Byte),
    GroupField<&SOptionsPage733::network, kNetworkByteLayout>(27, 1),
    NumberField<&SOptionsPage733::workingMode>(28, FieldKind::Byte),
    NumberField<&SOptionsPage733::netAddress>(29, FieldKind::Byte),
    NumberField<&SOptionsPage733::slaves>(30, FieldKind::Byte, 1),
    NumberField<&SOptionsPage733::repeaters>(37, FieldKind::Byte, 1),
    GroupField<&SOptionsPage733::communicators, kCommunicatorByteLayout>(50, 1),
    NumberField<&SOptionsPage733::alarmDelays>(51, FieldKind::Byte, 1),
    NumberField<&SOptionsPage733::resetDelay>(56, FieldKind::Byte),
    NumberField<&SOptionsPage733::lockInstallerPwd>(57, FieldKind::Byte),
    NumberField<&SOptionsPage733::mfiPresent>(58, FieldKind::Byte),
    NumberField<&SOptionsPage733::mfiEnabled>(59, FieldKind::Byte),
};
// FieldsFit checks the layout against the page size at compile time, so a layout it rejects stops
// the build.
static_assert(FieldsFit(kOptionsPageLayout733, 63));
