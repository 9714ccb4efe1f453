#pragma once
// What both families' options pages take alike out of the panel and put back: the working
// mode, the time switches, the network and communicator bytes, the MFI bytes, the presence codes
// of the network devices and users, and the alarm delays in tens of seconds.
#include "common/generic_model/generic_panel_types.h"
#include "panel_link/config_pages/options_page_parts.h"
#include "panel_model/enumerations/panel_types.h"

#include <QDateTime>
#include <QTime>
#include <optional>
#include <span>

class TQVPanel;
class TQVPanelOptions;

// Day 0, night 1, automatic 2; a panel without a mode set goes as automatic.
quint32 WorkingModeCode(EpanelWorkingMode_Type mode);
// Nothing for a code outside 0 to 2.
std::optional<EpanelWorkingMode_Type> WorkingModeOfCode(quint32 code);

// Hour and minute of an on switch, 0xFF 0xFF for an off one.
STimeSwitchPage TimeSwitchOf(bool on, const QDateTime& time);
// The time of a switch whose hour is at most 23 and minute at most 59; nothing otherwise.
std::optional<QTime> TimeOfSwitch(const STimeSwitchPage& timeSwitch);
// A time of day as the options hold it: a wall-clock value on the zero date.
QDateTime OptionsTimeOfDay(const QTime& time);

SNetworkBytePage NetworkByteOf(const TQVPanelOptions& options);
void ApplyNetworkByte(TQVPanelOptions& options, const SNetworkBytePage& network);

// Presence and event switches of the panel's PSTN and IP communicators; a panel without one
// leaves its bits 0 and reading leaves it alone.
SCommunicatorBytePage CommunicatorByteOf(const TQVPanel& panel);
void ApplyCommunicatorByte(TQVPanel& panel, const SCommunicatorBytePage& communicators);

// Bit i of the "present" byte for MFI i present (enabled or not), of the "enabled" byte for MFI
// i present and enabled.
struct SMfiBytes {
    quint32 present = 0;
    quint32 enabled = 0;
};
SMfiBytes MfiBytesOf(const TQVPanel& panel);
void ApplyMfiBytes(TQVPanel& panel, const SMfiBytes& bytes);

// How a page codes the three presences; prtNONE has no code and leaves the page's 0.
struct SPresenceCodes {
    quint8 notPresent;
    quint8 presentNotEnabled;
    quint8 presentAndEnabled;

    std::optional<quint8> CodeOf(Epresence_Type presence) const;
    // Nothing for a code that is none of the three.
    std::optional<Epresence_Type> PresenceOf(quint32 code) const;
};

// The presence codes of each repeater (or slave) into `codes`, as many as both have; the
// reader takes back the codes it knows and leaves the others' repeaters.
void RepeaterPresencesOf(const TQVPanel& panel, const SPresenceCodes& coding, std::span<quint32> codes);
void ApplyRepeaterPresences(TQVPanel& panel, const SPresenceCodes& coding, std::span<const quint32> codes);
void SlavePresencesOf(const TQVPanel& panel, const SPresenceCodes& coding, std::span<quint32> codes);
void ApplySlavePresences(TQVPanel& panel, const SPresenceCodes& coding, std::span<const quint32> codes);

// The alarm delays in tens of seconds (truncated), as many as both have; reading multiplies by
// 10.
void AlarmDelaysOf(const TQVPanel& panel, std::span<quint32> tens);
void ApplyAlarmDelays(TQVPanel& panel, std::span<const quint32> tens);

// The wiring code of each physical loop from 1 on, as many as both have: four wires, two
// wires and, where the family codes it, no wiring; a loop whose wiring has no code keeps 0,
// and a code that names no wiring leaves its loop.
struct SWiringCodes {
    quint8 fourWires;
    quint8 twoWires;
    std::optional<quint8> none;
};
void WiringOf(const TQVPanel& panel, const SWiringCodes& coding, std::span<quint32> codes);
void ApplyWiring(TQVPanel& panel, const SWiringCodes& coding, std::span<const quint32> codes);

// The byte that says the panel output in slot 0 is disabled; reading enables it on 0.
quint32 FirstOutputDisabledOf(const TQVPanel& panel);
void ApplyFirstOutputDisabled(TQVPanel& panel, quint32 disabled);

// The active language; an index beyond the panel's languages is not taken.
void ApplyActiveLanguage(TQVPanel& panel, quint32 index);
