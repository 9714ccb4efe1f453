/*
 * Adapts a TQVPanel to ILogDecodingPanel: zone names, loop slot counts, and for each slot an
 * SLogDevice value holding the device's kind, name and channel names. Missing loops, slots and
 * zones come back as 0, std::nullopt or an empty string rather than as pointers.
 */
#include "panel_model/log/qv_panel_log_view.h"

#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/panel/qv_panel.h"

namespace {
// The log names modes and channels after the device's family.
ELogDeviceKind LogDeviceKind(const TLoopDevice& device)
{
    // The first matching cast wins. A device that belonged to more than one family would count as
    // a detector first, then as a module, then as an output device.
    if (dynamic_cast<const TQVDetectorDevice*>(&device))
        return ELogDeviceKind::Detector;
    if (dynamic_cast<const TQVInOutDevice*>(&device))
        return ELogDeviceKind::InOutModule;
    if (dynamic_cast<const TQVOutModDevice*>(&device))
        return ELogDeviceKind::OutputDevice;
    return ELogDeviceKind::Other;
}

template <class Channel, class Count, class Get>
QList<std::optional<QString>> ChannelNames(Count count, Get get)
{
    QList<std::optional<QString>> names;
    // One entry per channel index, empty for a missing channel, so position n - 1 of the list is
    // channel n, as the decoders index it.
    for (quint8 i = 0; i < count; ++i) {
        const Channel* channel = get(i);
        names.append(channel ? std::optional<QString>(channel->name()) : std::nullopt);
    }
    return names;
}
} // namespace

quint16 TQVPanelLogView::ZonesNum() const
{
    return panel_.ZONES_NUM();
}

QString TQVPanelLogView::ZoneName(quint16 zoneIdx) const
{
    const TZone* zone = panel_.GetRawZone(zoneIdx);
    return zone ? zone->name() : QString();
}

int TQVPanelLogView::DeviceSlots(int loopIdx) const
{
    // Indexes outside 0 to 255, such as -1 for the first family's loop byte 254, answer 0 slots
    // instead of being cut down to a quint8.
    const TLogicLoop* loop = loopIdx >= 0 && loopIdx <= 255 ? panel_.GetRawLoop(static_cast<quint8>(loopIdx)) : nullptr;
    return loop ? loop->MAX_DEVICES_NUM() : 0;
}

std::optional<SLogDevice> TQVPanelLogView::Device(int loopIdx, int slot) const
{
    // Checking through DeviceSlots first also proves the loop exists, so the GetRawLoop result
    // below is not null.
    if (DeviceSlots(loopIdx) <= slot || slot < 0)
        return std::nullopt;
    const TLoopDevice* device = panel_.GetRawLoop(static_cast<quint8>(loopIdx))->GetRawDevice(static_cast<quint16>(slot));
    if (device == nullptr)
        return std::nullopt;
    SLogDevice view;
    view.Kind = LogDeviceKind(*device);
    view.Name = device->name();
    view.InputChannels = ChannelNames<TInputChannel>(device->MAX_INP_CHANNELS(),
                                                     [device](quint8 i) { return device->GetInputChannel(i); });
    view.OutputChannels = ChannelNames<TOutputChannel>(device->MAX_OUT_CHANNELS(),
                                                       [device](quint8 i) { return device->GetOutputChannel(i); });
    return view;
}

int TQVPanelLogView::TotalPhisicalLoops() const
{
    return panel_.TOTAL_PHISICAL_LOOPS_NUM();
}
