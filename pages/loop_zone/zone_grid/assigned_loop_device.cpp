/*
 * Finds the loop device behind each object assigned to a zone by trying each object kind with
 * dynamic_cast, for the live row colour of the assigned-devices list and for the zone tiles.
 */
#include "pages/loop_zone/zone_grid/assigned_loop_device.h"

#include "app/real_time/live_channel_code.h"
#include "common/generic_model/loop_device_base.h"
#include "common/generic_model/zone.h"
#include "panel_model/channels/qv_digital_input_channel.h"
#include "panel_model/channels/qv_single_output_module_out.h"
#include "panel_model/devices/qv_loop_device.h"

TQVLoopDevice* OutputChannelDevice(const TQVOutChannel& output)
{
    // An output whose parent is a base belongs to the device that carries the base; otherwise the
    // output's own parent is tried as the device.
    if (const auto* base = output.ParentAs<TLoopDeviceBase>())
        return base->ParentAs<TQVLoopDevice>();
    return output.ParentAs<TQVLoopDevice>();
}

SAssignedLoopDevice AssignedLoopDevice(TNamedIndexed* object)
{
    // A null object, and any object that is none of the three kinds below, gives an empty result:
    // no device and no channel.
    if (object == nullptr)
        return {};
    if (auto* device = dynamic_cast<TQVLoopDevice*>(object))
        return {device, LiveChannelCode(*device)};
    if (auto* input = dynamic_cast<TInputChannel*>(object))
        return {input->ParentAs<TQVLoopDevice>(), LiveChannelCode(*input)};
    if (auto* output = dynamic_cast<TQVOutChannel*>(object))
        return {OutputChannelDevice(*output), LiveChannelCode(*output)};
    return {};
}

QList<TQVLoopDevice*> ZoneTileDevices(const TZone& zone)
{
    QList<TQVLoopDevice*> devices;
    // Only digital inputs and single-output-module outputs are followed to their owner here,
    // unlike AssignedLoopDevice; a device reached twice is listed once, at its first position.
    for (TNamedIndexed* object : zone.CreateObjectsList()) {
        TQVLoopDevice* device = nullptr;
        if (auto* own = dynamic_cast<TQVLoopDevice*>(object))
            device = own;
        else if (auto* input = dynamic_cast<TQVDigitalInputChannel*>(object))
            device = input->ParentAs<TQVLoopDevice>();
        else if (auto* output = dynamic_cast<TQVSingleOutputModuleOut*>(object))
            device = output->ParentAs<TQVLoopDevice>();
        if (device != nullptr && !devices.contains(device))
            devices << device;
    }
    return devices;
}
