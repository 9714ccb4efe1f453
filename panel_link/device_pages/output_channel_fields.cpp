#include "panel_link/device_pages/output_channel_fields.h"

#include "panel_link/page_codec/link_loop_number.h"
#include "panel_model/channels/qv_out_channel.h"

#include <algorithm>

namespace {
int CommonCount(qsizetype a, qsizetype b)
{
    return static_cast<int>(std::min(a, b));
}
} // namespace

SOutputMasksPage MasksOf(const TQVOutChannel& channel)
{
    SOutputMasksPage masks;
    const TZoneEventMask& zone = channel.OptionsZone();
    masks.zoneWalkTest = zone.WalkTest;
    masks.zoneDoubleKnock = zone.DoubleKnock;
    masks.zoneAlarm = zone.Alarm;
    masks.zonePrealarm = zone.Prealarm;
    masks.zoneFault = zone.Fault;
    masks.zoneWarning = zone.Warning;
    const TGeneralEventMask& point = channel.OptionsPoint();
    masks.silenceable = channel.Silenceable;
    masks.pointAlarm = point.Alarm;
    masks.pointPrealarm = point.Prealarm;
    masks.pointFault = point.Fault;
    masks.pointWarning = point.Warning;
    const TGeneralEventMask& panel = channel.OptionsPanel();
    masks.panelAlarm = panel.Alarm;
    masks.panelPrealarm = panel.Prealarm;
    masks.panelFault = panel.Fault;
    masks.panelWarning = panel.Warning;
    if (const TGeneralEventMask* network = channel.OptionsNetwork()) {
        masks.networkAlarm = network->Alarm;
        masks.networkPrealarm = network->Prealarm;
        masks.networkFault = network->Fault;
        masks.networkWarning = network->Warning;
    }
    return masks;
}

void ApplyMasks(TQVOutChannel& channel, const SOutputMasksPage& masks)
{
    TZoneEventMask& zone = channel.OptionsZone();
    zone.Warning = masks.zoneWarning;
    zone.Fault = masks.zoneFault;
    zone.Prealarm = masks.zonePrealarm;
    zone.Alarm = masks.zoneAlarm;
    zone.DoubleKnock = masks.zoneDoubleKnock;
    zone.WalkTest = masks.zoneWalkTest;
    TGeneralEventMask& point = channel.OptionsPoint();
    point.Warning = masks.pointWarning;
    point.Fault = masks.pointFault;
    point.Prealarm = masks.pointPrealarm;
    point.Alarm = masks.pointAlarm;
    channel.Silenceable = masks.silenceable;
    TGeneralEventMask& panel = channel.OptionsPanel();
    panel.Warning = masks.panelWarning;
    panel.Fault = masks.panelFault;
    panel.Prealarm = masks.panelPrealarm;
    panel.Alarm = masks.panelAlarm;
    if (TGeneralEventMask* network = channel.OptionsNetwork()) {
        network->Warning = masks.networkWarning;
        network->Fault = masks.networkFault;
        network->Prealarm = masks.networkPrealarm;
        network->Alarm = masks.networkAlarm;
    }
}

SOutputFlagsPage FlagsOf(const TQVOutChannel& channel)
{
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
        triggers[static_cast<std::size_t>(i)] = {device.logicloopIdx, device.Address, device.Channel};
    }
}

void ApplyTriggers(TQVOutChannel& channel, std::span<const STriggerDevicePage> triggers)
{
    for (int i = 0; i < CommonCount(channel.NumTriggerPoints(), static_cast<qsizetype>(triggers.size())); ++i) {
        const STriggerDevicePage& trigger = triggers[static_cast<std::size_t>(i)];
        channel.SetTriggerDevice(i, SDeviceRef{static_cast<quint8>(trigger.logicLoop), static_cast<quint16>(trigger.address),
                                               static_cast<quint8>(trigger.channel)});
    }
}

void TriggersOf(const TQVOutChannel& channel, std::span<STriggerDevicePage733> triggers)
{
    for (int i = 0; i < CommonCount(channel.NumTriggerPoints(), static_cast<qsizetype>(triggers.size())); ++i) {
        const SDeviceRef& device = channel.TriggerDevice(i);
        triggers[static_cast<std::size_t>(i)] = {LinkLoopNumber(ELinkLoopNumbering::TriggerDevice, device.logicloopIdx),
                                                 device.Address};
    }
}

void ApplyTriggers(TQVOutChannel& channel, std::span<const STriggerDevicePage733> triggers)
{
    for (int i = 0; i < CommonCount(channel.NumTriggerPoints(), static_cast<qsizetype>(triggers.size())); ++i) {
        const STriggerDevicePage733& trigger = triggers[static_cast<std::size_t>(i)];
        const int logicLoop = LogicLoopIdxOfLink(ELinkLoopNumbering::TriggerDevice, static_cast<quint8>(trigger.loopByte));
        channel.SetTriggerDevice(i, SDeviceRef{static_cast<quint8>(logicLoop), static_cast<quint16>(trigger.address), 0});
    }
}
