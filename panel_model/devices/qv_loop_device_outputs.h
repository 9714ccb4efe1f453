#pragma once
// The output channels the loop-device models create, each with 3 trigger points and the
// network available.
#include "panel_model/channels/qv_device_base_out.h"
#include "panel_model/channels/qv_remote_led_out.h"
#include "panel_model/devices/loop_device_model.h"

#include <memory>

class TQVLoopDevice;
class TQVLoopDeviceBase;

// A module output of the model at the index, programmable: 4 zones, or 2 off the second family
// where the model says so; flagged as sounder and beacon output as the model says.
std::unique_ptr<TQVOutChannel> CreateModuleOutput(const SModelOutput& output, TQVLoopDevice& device, int index,
                                                  Epanel_Type panelType);
// "Base Output" of a base: 4 zones.
std::unique_ptr<TQVDeviceBaseOut> CreateBaseOutput(TQVLoopDeviceBase& base, bool programmable);
// "RemoteLedOutput" of a device: 4 zones, programmable.
std::unique_ptr<TQVRemoteLedOut> CreateRemoteLedOutput(TQVLoopDevice& device);
