/*
 * Builds a call-point device whose only input channel is a digital one taken from the model's
 * first input.
 */
#include "panel_model/devices/qv_call_point_device.h"

#include "panel_model/channels/qv_digital_input_channel.h"

TQVCallPointDevice::TQVCallPointDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                                       const SLoopDeviceBuild& build)
    : TQVLoopDevice(model, name, owner, index, build)
{
    // front() assumes the model layout lists at least one input; an empty list is undefined
    // behaviour.
    const SModelInput& input = model.layout.inputs.front();
    SetInputChannel(0, std::make_unique<TQVDigitalInputChannel>(QString::fromLatin1(input.name), this, 0, input.zones,
                                                                input.programmable));
}

void TQVCallPointDevice::SetAtDefault()
{
    SetEnabled(true);
    SetLedBlinking(hasALed());
    SetDevZone(0);
}
