#include "pages/loop_zone/zone_grid/assigned_loop_device.h"

#include "common/generic_model/loop_device_base.h"
#include "common/generic_model/zone.h"
#include "panel_model/channels/qv_digital_input_channel.h"
#include "panel_model/channels/qv_single_output_module_out.h"
#include "panel_model/devices/qv_loop_device.h"

namespace {
constexpr quint8 kWholeDevice = 255;
constexpr quint8 kFirstInputCode = 1;
constexpr quint8 kFirstOutputCode = 5;
} // namespace

TQVLoopDevice* OutputChannelDevice(const TQVOutChannel& output)
{
    if (const auto* base = output.ParentAs<TLoopDeviceBase>())
        return base->ParentAs<TQVLoopDevice>();
    return output.ParentAs<TQVLoopDevice>();
}

SAssignedLoopDevice AssignedLoopDevice(TNamedIndexed* object)
{
    if (auto* device = dynamic_cast<TQVLoopDevice*>(object))
        return {device, kWholeDevice};
    if (auto* input = dynamic_cast<TInputChannel*>(object))
        return {input->ParentAs<TQVLoopDevice>(), static_cast<quint8>(kFirstInputCode + input->Idx())};
    if (auto* output = dynamic_cast<TQVOutChannel*>(object)) {
        switch (output->OutputType()) {
        case EOutput_Type::otOUTPUT_MODULE:
        case EOutput_Type::otMULTI_IO_MODULE:
            return {OutputChannelDevice(*output), static_cast<quint8>(kFirstOutputCode + output->Idx())};
        default:
            return {OutputChannelDevice(*output), std::nullopt};
        }
    }
    return {};
}

QList<TQVLoopDevice*> ZoneTileDevices(const TZone& zone)
{
    QList<TQVLoopDevice*> devices;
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
