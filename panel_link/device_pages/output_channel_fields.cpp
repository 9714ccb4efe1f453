/*
 * Converts between an output channel's settings and the page structs for its event masks, flags,
 * zones and trigger devices. Each struct has a pair of functions, one filling it from the channel
 * and one writing it back. The mask mapping is written once in ForEachMaskBit, and the lambda
 * passed in decides the direction. Zone and trigger loops stop at the smaller of the channel's
 * count and the span's size, leaving later entries untouched. Triggers come in two page forms: one
 * keeps loop, address and channel, and the 733 form stores a converted loop byte and address only.
 */
#include "panel_link/device_pages/output_channel_fields.h"

#include "panel_link/page_codec/link_loop_number.h"
#include "panel_model/channels/qv_out_channel.h"

#include <algorithm>

namespace {
// Clamps to the shorter of the two counts. A channel with 3 zones and a span of 4 gives 3.
int CommonCount(qsizetype a, qsizetype b)
{
    return static_cast<int>(std::min(a, b));
}

// Which flag of the channel each bit of the masks page stands for, handed in pairs (page bit,
// channel flag) to `visit`, one way or the other as the constness of the two says. The network
// bits only when the channel has a network mask.
template <class Channel, class Masks, class Visit>
void ForEachMaskBit(Channel& channel, Masks& masks, Visit visit)
{
    // The same list serves both directions. MasksOf passes writable mask bits and read-only
    // channel flags, and ApplyMasks the reverse.
    auto& zone = channel.OptionsZone();
    visit(masks.zoneWalkTest, zone.WalkTest);
    visit(masks.zoneDoubleKnock, zone.DoubleKnock);
    visit(masks.zoneAlarm, zone.Alarm);
    visit(masks.zonePrealarm, zone.Prealarm);
    visit(masks.zoneFault, zone.Fault);
    visit(masks.zoneWarning, zone.Warning);
    visit(masks.silenceable, channel.Silenceable);
    auto& point = channel.OptionsPoint();
    visit(masks.pointAlarm, point.Alarm);
    visit(masks.pointPrealarm, point.Prealarm);
    visit(masks.pointFault, point.Fault);
    visit(masks.pointWarning, point.Warning);
    auto& panel = channel.OptionsPanel();
    visit(masks.panelAlarm, panel.Alarm);
    visit(masks.panelPrealarm, panel.Prealarm);
    visit(masks.panelFault, panel.Fault);
    visit(masks.panelWarning, panel.Warning);
    // Without a network mask, export leaves the network bits as masks started and import leaves
    // the channel alone.
    if (auto* network = channel.OptionsNetwork()) {
        visit(masks.networkAlarm, network->Alarm);
        visit(masks.networkPrealarm, network->Prealarm);
        visit(masks.networkFault, network->Fault);
        visit(masks.networkWarning, network->Warning);
    }
}
} // namespace

SOutputMasksPage MasksOf(const TQVOutChannel& channel)
{
    SOutputMasksPage masks;
    // Bits not visited, such as the network bits on a channel without them, keep their default
    // values.
    ForEachMaskBit(channel, masks, [](bool& bit, bool flag) { bit = flag; });
    return masks;
}

void ApplyMasks(TQVOutChannel& channel, const SOutputMasksPage& masks)
{
    ForEachMaskBit(channel, masks, [](bool bit, bool& flag) { flag = bit; });
}

SOutputFlagsPage FlagsOf(const TQVOutChannel& channel)
{
    // Brace initialisation fills SOutputFlagsPage by member order, so this order must match its
    // declaration; ApplyFlags names each field.
    return {channel.TimedWarning,   channel.Monostable,           channel.PulseOnPrealarm,
            channel.PulseOnWarning, channel.PulseOnDetectorAlarm, channel.UsePanelSettings};
}

void ApplyFlags(TQVOutChannel& channel, const SOutputFlagsPage& flags)
{
    channel.TimedWarning = flags.timedWarning;
    channel.Monostable = flags.monostable;
    channel.PulseOnPrealarm = flags.pulseOnPrealarm;
    channel.PulseOnWarning = flags.pulseOnWarning;
    channel.PulseOnDetectorAlarm = flags.pulseOnDetectorAlarm;
    channel.UsePanelSettings = flags.usePanelSettings;
}

void ZonesOf(const TQVOutChannel& channel, std::span<quint32> zones)
{
    // Zones past the clamp keep the span's existing values.
    for (int i = 0; i < CommonCount(channel.NumZones(), static_cast<qsizetype>(zones.size())); ++i)
        zones[static_cast<std::size_t>(i)] = channel.zones().Zone(i);
}

void ApplyZones(TQVOutChannel& channel, std::span<const quint32> zones)
{
    for (int i = 0; i < CommonCount(channel.NumZones(), static_cast<qsizetype>(zones.size())); ++i)
        channel.zones().SetZone(i, static_cast<quint16>(zones[static_cast<std::size_t>(i)]));
}

void TriggersOf(const TQVOutChannel& channel, std::span<STriggerDevicePage> triggers)
{
    for (int i = 0; i < CommonCount(channel.NumTriggerPoints(), static_cast<qsizetype>(triggers.size())); ++i) {
        const SDeviceRef& device = channel.TriggerDevice(i);
        // Copies the logic loop index, address and channel unchanged into the wide trigger form.
        triggers[static_cast<std::size_t>(i)] = {device.logicloopIdx, device.Address, device.Channel};
    }
}

void ApplyTriggers(TQVOutChannel& channel, std::span<const STriggerDevicePage> triggers)
{
    for (int i = 0; i < CommonCount(channel.NumTriggerPoints(), static_cast<qsizetype>(triggers.size())); ++i) {
        const STriggerDevicePage& trigger = triggers[static_cast<std::size_t>(i)];
        // Loop and channel are narrowed to 8 bits and the address to 16 bits.
        channel.SetTriggerDevice(i, SDeviceRef{static_cast<quint8>(trigger.logicLoop), static_cast<quint16>(trigger.address),
                                               static_cast<quint8>(trigger.channel)});
    }
}

void TriggersOf(const TQVOutChannel& channel, std::span<STriggerDevicePage733> triggers)
{
    for (int i = 0; i < CommonCount(channel.NumTriggerPoints(), static_cast<qsizetype>(triggers.size())); ++i) {
        const SDeviceRef& device = channel.TriggerDevice(i);
        // This form stores the loop through LinkLoopNumber with trigger-device numbering and does
        // not store the channel.
        triggers[static_cast<std::size_t>(i)] = {LinkLoopNumber(ELinkLoopNumbering::TriggerDevice, device.logicloopIdx),
                                                 device.Address};
    }
}

void ApplyTriggers(TQVOutChannel& channel, std::span<const STriggerDevicePage733> triggers)
{
    for (int i = 0; i < CommonCount(channel.NumTriggerPoints(), static_cast<qsizetype>(triggers.size())); ++i) {
        const STriggerDevicePage733& trigger = triggers[static_cast<std::size_t>(i)];
        // Converts the stored loop byte back to a logic loop index with the same trigger-device
        // numbering used on export.
        const int logicLoop = LogicLoopIdxOfLink(ELinkLoopNumbering::TriggerDevice, static_cast<quint8>(trigger.loopByte));
        // The channel is not stored in this form, so every imported trigger gets channel 0.
        channel.SetTriggerDevice(i, SDeviceRef{static_cast<quint8>(logicLoop), static_cast<quint16>(trigger.address), 0});
    }
}
