/*
 * Each creator returns no channel and the reset ignores its argument, so a device that stores
 * these results keeps empty output slots.
 */
#include "panel_model/qv_loop_device_outputs.h"

#include "common/output_channel.h"

std::unique_ptr<TOutputChannel> CreateModuleOutput(const SModelOutput&, TQVLoopDevice&, int, Epanel_Type)
{
    return nullptr;
}

std::unique_ptr<TOutputChannel> CreateBaseOutput(TQVLoopDeviceBase&, bool)
{
    return nullptr;
}

std::unique_ptr<TOutputChannel> CreateRemoteLedOutput(TQVLoopDevice&)
{
    return nullptr;
}

// A null output is accepted, and the creators above only ever return null.
void ResetOutputToDefault(TOutputChannel*) {}
