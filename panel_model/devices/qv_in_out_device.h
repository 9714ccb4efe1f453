#pragma once
// A loop module with contact inputs and driven outputs: input modules, relay and output
// modules, combined input/output modules, the beam-detector interface, the sounder/NAC
// module, the door module and the dual-detector module. Its inputs are digital channels
// wired as the model defines them; its outputs are module outputs whose zone count depends on
// the panel family. Its XML is the loop device's (the door and dual-detector modules add
// their own).
#include "panel_model/channels/qv_digital_input_channel.h"
#include "panel_model/devices/qv_loop_device.h"

class TQVInOutDevice : public TQVLoopDevice
{
public:
    // A model with inputs only on some families (JAX372) raises "Unknown panel type.
    // Impossible to create JAX372 device" for a panel type other than 2 or 3.
    TQVInOutDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index, const SLoopDeviceBuild& build);

    TQVDigitalInputChannel* GetDigitalInput(int idx) const { return dynamic_cast<TQVDigitalInputChannel*>(GetInputChannel(idx)); }
    bool hasAtleastOneProgrammableChannel() const;

    // Enabled, LED blinking when it has one; the external supply on where the model says, and
    // the channels to their defaults where the model says.
    void SetAtDefault() override;
};
