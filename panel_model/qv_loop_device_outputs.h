#pragma once
// The output channels the loop-device models create: module outputs, the output of a base
// and the remote-LED output, each with 3 trigger points and the network available.
//
// The fire-panel output channels are being built beside the devices; until they are in,
// these create no channel and reset nothing, and the devices keep their output slots empty.
#include "panel_model/loop_device_model.h"

#include <memory>

class TOutputChannel;
class TQVLoopDevice;
class TQVLoopDeviceBase;

// A module output of the model at the index: 4 zones, or 2 on the first family where the
// model says so; flagged as sounder and beacon output as the model says.
std::unique_ptr<TOutputChannel> CreateModuleOutput(const SModelOutput& output, TQVLoopDevice& device, int index,
                                                   Epanel_Type panelType);
// "Base Output" of a base: 4 zones.
std::unique_ptr<TOutputChannel> CreateBaseOutput(TQVLoopDeviceBase& base, bool programmable);
// "RemoteLedOutput" of a device: 4 zones, programmable.
std::unique_ptr<TOutputChannel> CreateRemoteLedOutput(TQVLoopDevice& device);
// The output's own defaults; nothing for no output.
void ResetOutputToDefault(TOutputChannel* output);
