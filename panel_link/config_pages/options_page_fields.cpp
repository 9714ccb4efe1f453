/*
 * Converts between the panel model and the values in the options-page records, as pairs of a
 * reader that fills page values from the panel and an Apply function that writes them back.
 * SharedOptionsOf and ApplySharedOptions call these pairs for both families. Array readers walk
 * only as far as the shorter of the panel's count and the page span. They leave a slot untouched
 * when its object is missing or its state has no code. Writers take only codes they recognise and
 * otherwise keep the panel's value, so an unknown byte changes nothing in the model.
 */
#include "panel_link/config_pages/options_page_fields.h"

#include "common/generic_model/phisical_loop.h"
#include "common/xml/xml_date_time.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <algorithm>

namespace {
// Working-mode codes on the page; WorkingModeCode and WorkingModeOfCode must stay inverses of each
// other for these three.
constexpr quint32 kDayCode = 0;
constexpr quint32 kNightCode = 1;
constexpr quint32 kAutoCode = 2;
// These are the largest hour and minute TimeOfSwitch accepts, and the off marker 0xFF exceeds
// both.
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
// The panel holds alarm delays in seconds, and the page holds them in steps of 10 s.
constexpr qint32 kDelayStep_s = 10;

// Loop bound for page arrays, so neither side is indexed past its end: 13 page slots and 8
// repeaters give 8, and 2 slots and 4 loops give 2.
int CommonCount(int a, std::size_t b)
{
    return std::min(a, static_cast<int>(b));
}

// Present covers both the enabled and the not-enabled state; prtNONE and prtNOT_PRESENT count as
// not present.
bool IsPresent(Epresence_Type presence)
{
    return presence == Epresence_Type::prtPRESENT_NOT_ENABLED || presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}

// A present bit and an enabled bit: present clear is not present, both set present and
// enabled, present alone present but not enabled.
Epresence_Type PresenceOfBits(bool present, bool enabled)
{
    // The enabled bit is ignored here, so present 0 with enabled 1 still gives prtNOT_PRESENT.
    if (!present)
        return Epresence_Type::prtNOT_PRESENT;
    return enabled ? Epresence_Type::prtPRESENT_AND_ENABLED : Epresence_Type::prtPRESENT_NOT_ENABLED;
}

template <class Get>
void PresencesOf(int count, Get get, const SPresenceCodes& coding, std::span<quint32> codes)
{
    for (int i = 0; i < CommonCount(count, codes.size()); ++i) {
        const TQVNetwork_485_Device* device = get(static_cast<quint8>(i));
        // A null device, or a presence with no code such as prtNONE, leaves its slot as the caller
        // set it.
        if (!device)
            continue;
        if (const auto code = coding.CodeOf(device->Presence))
            codes[static_cast<std::size_t>(i)] = *code;
    }
}

template <class Get>
void ApplyPresences(int count, Get get, const SPresenceCodes& coding, std::span<const quint32> codes)
{
    for (int i = 0; i < CommonCount(count, codes.size()); ++i) {
        TQVNetwork_485_Device* device = get(static_cast<quint8>(i));
        // A code that matches none of the three presences leaves the device as it is, and so does
        // a missing device.
        const auto presence = coding.PresenceOf(codes[static_cast<std::size_t>(i)]);
        if (device && presence)
            device->Presence = *presence;
    }
}
} // namespace

quint32 WorkingModeCode(EpanelWorkingMode_Type mode)
{
    // The default branch covers pwmAUTO and every other enumerator, so reading back code 2 turns
    // those into pwmAUTO.
    switch (mode) {
    case EpanelWorkingMode_Type::pwmDAY:
        return kDayCode;
    case EpanelWorkingMode_Type::pwmNIGHT:
        return kNightCode;
    default:
        return kAutoCode;
    }
}

std::optional<EpanelWorkingMode_Type> WorkingModeOfCode(quint32 code)
{
    switch (code) {
    case kDayCode:
        return EpanelWorkingMode_Type::pwmDAY;
    case kNightCode:
        return EpanelWorkingMode_Type::pwmNIGHT;
    case kAutoCode:
        return EpanelWorkingMode_Type::pwmAUTO;
    default:
        return std::nullopt;
    }
}

STimeSwitchPage TimeSwitchOf(bool on, const QDateTime& time)
{
    // An off switch gives {0xFF, 0xFF}. An on switch keeps only hour and minute, so 06:30:45 goes
    // out as {6, 30} and the seconds are lost.
    if (!on)
        return {kTimeSwitchOff, kTimeSwitchOff};
    return {static_cast<quint32>(time.time().hour()), static_cast<quint32>(time.time().minute())};
}

std::optional<QTime> TimeOfSwitch(const STimeSwitchPage& timeSwitch)
{
    // Either part out of range refuses the whole switch, which is how the off marker reads back as
    // no time.
    if (timeSwitch.hour > kLastHour || timeSwitch.minute > kLastMinute)
        return std::nullopt;
    return QTime(static_cast<int>(timeSwitch.hour), static_cast<int>(timeSwitch.minute));
}

QDateTime OptionsTimeOfDay(const QTime& time)
{
    // Only the date of ZeroDateTime is used; the time of day comes from the argument.
    return WallClockDateTime(ZeroDateTime().date(), time);
}

SNetworkBytePage NetworkByteOf(const TQVPanelOptions& options)
{
    // The third bit is written as the inverse of enabled. ApplyNetworkByte ignores that bit, so on
    // reading only the enabled bit counts.
    return {options.NetworkEnabled, options.NetworkCommands, !options.NetworkEnabled, options.NetworkBuzzSilence};
}

void ApplyNetworkByte(TQVPanelOptions& options, const SNetworkBytePage& network)
{
    options.NetworkEnabled = network.enabled;
    options.NetworkCommands = network.commands;
    options.NetworkBuzzSilence = network.buzzSilence;
}

SCommunicatorBytePage CommunicatorByteOf(const TQVPanel& panel)
{
    SCommunicatorBytePage bits;
    // Present is set for either present state and enabled only for present-and-enabled, so a
    // present but disabled PSTN gives present 1 and enabled 0.
    if (const TPanelCommunicator* pstn = panel.CommunicatorPSTN()) {
        bits.pstnPresent = IsPresent(pstn->Presence);
        bits.pstnEnabled = pstn->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
        bits.pstnAlarmEvents = pstn->AlarmEventsEnabled;
        bits.pstnFaultEvents = pstn->FaultEventsEnabled;
    }
    if (const TPanelCommunicator* ip = panel.CommunicatorIP()) {
        bits.ipPresent = IsPresent(ip->Presence);
        bits.ipEnabled = ip->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
        bits.ipAlarmEvents = ip->AlarmEventsEnabled;
        bits.ipFaultEvents = ip->FaultEventsEnabled;
    }
    return bits;
}

void ApplyCommunicatorByte(TQVPanel& panel, const SCommunicatorBytePage& bits)
{
    if (TPanelCommunicator* pstn = panel.CommunicatorPSTN()) {
        // The two bits map back through PresenceOfBits, so prtNONE is never written. A missing
        // communicator ignores its bits.
        pstn->Presence = PresenceOfBits(bits.pstnPresent, bits.pstnEnabled);
        pstn->AlarmEventsEnabled = bits.pstnAlarmEvents;
        pstn->FaultEventsEnabled = bits.pstnFaultEvents;
    }
    if (TPanelCommunicator* ip = panel.CommunicatorIP()) {
        ip->Presence = PresenceOfBits(bits.ipPresent, bits.ipEnabled);
        ip->AlarmEventsEnabled = bits.ipAlarmEvents;
        ip->FaultEventsEnabled = bits.ipFaultEvents;
    }
}

SMfiBytes MfiBytesOf(const TQVPanel& panel)
{
    SMfiBytes bytes;
    // Only the first 8 MFIs fit in a byte, and bit i stands for MFI i. For example, MFI 0 present
    // and enabled plus MFI 2 present only give present 5 and enabled 1.
    for (quint8 i = 0; i < std::min<int>(panel.Num_Mfis(), 8); ++i) {
        const TQVNetwork_485_Device* mfi = panel.GetMfi(i);
        if (mfi && IsPresent(mfi->Presence))
            bytes.present |= 1U << i;
        if (mfi && mfi->Presence == Epresence_Type::prtPRESENT_AND_ENABLED)
            bytes.enabled |= 1U << i;
    }
    return bytes;
}

void ApplyMfiBytes(TQVPanel& panel, const SMfiBytes& bytes)
{
    // Bits beyond the MFI count are ignored. An MFI whose enabled bit is set but whose present bit
    // is clear becomes not present.
    for (quint8 i = 0; i < std::min<int>(panel.Num_Mfis(), 8); ++i) {
        if (TQVNetwork_485_Device* mfi = panel.GetMfi(i))
            mfi->Presence = PresenceOfBits((bytes.present >> i & 1U) != 0, (bytes.enabled >> i & 1U) != 0);
    }
}

std::optional<quint8> SPresenceCodes::CodeOf(Epresence_Type presence) const
{
    // prtNONE has no code, so the reader leaves the page slot at its prior value.
    switch (presence) {
    case Epresence_Type::prtNOT_PRESENT:
        return notPresent;
    case Epresence_Type::prtPRESENT_NOT_ENABLED:
        return presentNotEnabled;
    case Epresence_Type::prtPRESENT_AND_ENABLED:
        return presentAndEnabled;
    case Epresence_Type::prtNONE:
        break;
    }
    return std::nullopt;
}

std::optional<Epresence_Type> SPresenceCodes::PresenceOf(quint32 code) const
{
    // The codes are tested in this order, so if a family gives two presences the same code, the
    // earlier one wins on reading.
    if (code == notPresent)
        return Epresence_Type::prtNOT_PRESENT;
    if (code == presentNotEnabled)
        return Epresence_Type::prtPRESENT_NOT_ENABLED;
    if (code == presentAndEnabled)
        return Epresence_Type::prtPRESENT_AND_ENABLED;
    return std::nullopt;
}

void RepeaterPresencesOf(const TQVPanel& panel, const SPresenceCodes& coding, std::span<quint32> codes)
{
    // Repeaters and slaves differ only in their count and getter, which is passed as a lambda
    // holding a reference to the panel.
    PresencesOf(panel.Num_Repeaters(), [&panel](quint8 i) { return panel.GetRepeater(i); }, coding, codes);
}

void ApplyRepeaterPresences(TQVPanel& panel, const SPresenceCodes& coding, std::span<const quint32> codes)
{
    ApplyPresences(panel.Num_Repeaters(), [&panel](quint8 i) { return panel.GetRepeater(i); }, coding, codes);
}

void SlavePresencesOf(const TQVPanel& panel, const SPresenceCodes& coding, std::span<quint32> codes)
{
    PresencesOf(panel.Num_Slaves(), [&panel](quint8 i) { return panel.GetSlave(i); }, coding, codes);
}

void ApplySlavePresences(TQVPanel& panel, const SPresenceCodes& coding, std::span<const quint32> codes)
{
    ApplyPresences(panel.Num_Slaves(), [&panel](quint8 i) { return panel.GetSlave(i); }, coding, codes);
}

void AlarmDelaysOf(const TQVPanel& panel, std::span<quint32> tens)
{
    // Integer division truncates: a 45 s delay is written as 4 and reads back as 40 s.
    for (int i = 0; i < CommonCount(panel.NUM_ALARM_DELAYS(), tens.size()); ++i) {
        if (const TAlarmDelay* delay = panel.GetDelay(static_cast<quint8>(i)))
            tens[static_cast<std::size_t>(i)] = static_cast<quint32>(delay->DelayValue / kDelayStep_s);
    }
}

void ApplyAlarmDelays(TQVPanel& panel, std::span<const quint32> tens)
{
    // Each page step becomes 10 s, so 12 reads back as 120 s.
    for (int i = 0; i < CommonCount(panel.NUM_ALARM_DELAYS(), tens.size()); ++i) {
        if (TAlarmDelay* delay = panel.GetDelay(static_cast<quint8>(i)))
            delay->DelayValue = static_cast<qint32>(tens[static_cast<std::size_t>(i)]) * kDelayStep_s;
    }
}

void WiringOf(const TQVPanel& panel, const SWiringCodes& coding, std::span<quint32> codes)
{
    // Slot i holds loop i + 1, because loops are fetched by absolute numbers starting at 1.
    for (int i = 0; i < CommonCount(panel.TOTAL_PHISICAL_LOOPS_NUM(), codes.size()); ++i) {
        const TPhisicalLoop* loop = panel.GetRawAbsolutePhisicalLoop2(static_cast<quint8>(i + 1));
        if (!loop)
            continue;
        std::optional<quint8> code;
        // A loop without wiring keeps the slot's prior value in a family that has no code for
        // that. So does a mode outside the three cases.
        switch (loop->WiringMode) {
        case EPhisicalLoopWiringMode_Type::lwmFOUR_WIRES:
            code = coding.fourWires;
            break;
        case EPhisicalLoopWiringMode_Type::lwmTWO_WIRES:
            code = coding.twoWires;
            break;
        case EPhisicalLoopWiringMode_Type::lwNONE:
            code = coding.none;
            break;
        }
        if (code)
            codes[static_cast<std::size_t>(i)] = *code;
    }
}

void ApplyWiring(TQVPanel& panel, const SWiringCodes& coding, std::span<const quint32> codes)
{
    for (int i = 0; i < CommonCount(panel.TOTAL_PHISICAL_LOOPS_NUM(), codes.size()); ++i) {
        TPhisicalLoop* loop = panel.GetRawAbsolutePhisicalLoop2(static_cast<quint8>(i + 1));
        const quint32 code = codes[static_cast<std::size_t>(i)];
        if (!loop)
            continue;
        // Four wires is tested first, then two. The no-wiring code is tested only where the family
        // has one, and any other code leaves the loop's mode as it is.
        if (code == coding.fourWires)
            loop->WiringMode = EPhisicalLoopWiringMode_Type::lwmFOUR_WIRES;
        else if (code == coding.twoWires)
            loop->WiringMode = EPhisicalLoopWiringMode_Type::lwmTWO_WIRES;
        else if (coding.none && code == *coding.none)
            loop->WiringMode = EPhisicalLoopWiringMode_Type::lwNONE;
    }
}

quint32 FirstOutputDisabledOf(const TQVPanel& panel)
{
    // A panel without an output in slot 0 reports 0, the same as an enabled output.
    const TQVPanelOut* output = panel.GetOutputBySlot(0);
    return output && !output->enabled() ? 1 : 0;
}

void ApplyFirstOutputDisabled(TQVPanel& panel, quint32 disabled)
{
    // Any nonzero byte disables the output, and 0 enables it.
    if (TQVPanelOut* output = panel.GetOutputBySlot(0))
        output->SetEnabled(disabled == 0);
}

void ApplyActiveLanguage(TQVPanel& panel, quint32 index)
{
    // An index from NUM_LANGUAGES up is dropped before it is narrowed to quint8.
    if (index < panel.NUM_LANGUAGES())
        panel.SetActiveLanguage(static_cast<quint8>(index));
}
