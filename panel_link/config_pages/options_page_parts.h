/*
 * Declares the byte-level records and layouts that both options pages share. Each struct holds the
 * decoded values, and its layout names each member's byte offset, and bit for flags, relative to
 * where a page places the group. Each family's GroupField entries embed these layouts at the
 * family's own offsets. The constants at the end set widths and array sizes that both pages use.
 */
#pragma once
// Parts of the options pages that both families lay out alike: a time switch (hour, minute;
// 0xFF 0xFF when off), the network byte and the communicator byte.
#include "panel_link/page_codec/page_field.h"

struct STimeSwitchPage {
    quint32 hour = 0;
    quint32 minute = 0;

    friend bool operator==(const STimeSwitchPage&, const STimeSwitchPage&) = default;
};

// Written as both hour and minute of an off switch; TimeOfSwitch refuses it because it exceeds 23
// and 59.
inline constexpr quint8 kTimeSwitchOff = 0xFF;

inline constexpr std::array kTimeSwitchLayout{
    NumberField<&STimeSwitchPage::hour>(0, FieldKind::Byte),
    NumberField<&STimeSwitchPage::minute>(1, FieldKind::Byte),
};
static_assert(FieldsFit(kTimeSwitchLayout, 2));

struct SNetworkBytePage {
    bool enabled = false;
    bool commands = false;
    bool notEnabled = false; // not read back
    bool buzzSilence = false;

    friend bool operator==(const SNetworkBytePage&, const SNetworkBytePage&) = default;
};

inline constexpr std::array kNetworkByteLayout{
    BitsField<&SNetworkBytePage::enabled>(0, 0),
    BitsField<&SNetworkBytePage::commands>(0, 1),
    BitsField<&SNetworkBytePage::notEnabled>(0, 2),
    BitsField<&SNetworkBytePage::buzzSilence>(0, 3),
};
static_assert(FieldsFit(kNetworkByteLayout, 1));

// Presence, enabling and event switches of the PSTN and IP communicators.
struct SCommunicatorBytePage {
    bool pstnPresent = false;
    bool ipPresent = false;
    bool ipFaultEvents = false;
    bool pstnFaultEvents = false;
    bool pstnEnabled = false;
    bool ipEnabled = false;
    bool ipAlarmEvents = false;
    bool pstnAlarmEvents = false;

    friend bool operator==(const SCommunicatorBytePage&, const SCommunicatorBytePage&) = default;
};

// The bits are not in member order: bit 2 is the IP fault switch and bit 3 the PSTN one, and bits
// 4 to 7 hold enabling and alarm events.
inline constexpr std::array kCommunicatorByteLayout{
    BitsField<&SCommunicatorBytePage::pstnPresent>(0, 0),
    BitsField<&SCommunicatorBytePage::ipPresent>(0, 1),
    BitsField<&SCommunicatorBytePage::ipFaultEvents>(0, 2),
    BitsField<&SCommunicatorBytePage::pstnFaultEvents>(0, 3),
    BitsField<&SCommunicatorBytePage::pstnEnabled>(0, 4),
    BitsField<&SCommunicatorBytePage::ipEnabled>(0, 5),
    BitsField<&SCommunicatorBytePage::ipAlarmEvents>(0, 6),
    BitsField<&SCommunicatorBytePage::pstnAlarmEvents>(0, 7),
};
static_assert(FieldsFit(kCommunicatorByteLayout, 1));

// Both codes take 5 bytes, which is why the second code starts at offset 5 in both families.
inline constexpr int kUserCodeWidth = 5;
inline constexpr int kAlarmDelays = 5;
inline constexpr quint8 kMasterNetAddress = 0x3E; // '>'
