/*
 * Sets up a sounder/NAC module whose panel-settings flag is stored on output 0, which also reacts
 * to panel alarms from construction on.
 */
#include "panel_model/devices/qv_io_hoq322.h"

TQVIOHOQ322::TQVIOHOQ322(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                         const SLoopDeviceBuild& build)
    : TQVInOutDevice(model, name, owner, index, build)
{
    GetOutputChannel(0)->OptionsPanel().Alarm = true;
}

void TQVIOHOQ322::SetAtDefault()
{
    TQVInOutDevice::SetAtDefault();
    // Only switches panel settings on; a module that was already following them keeps doing so.
    if (PanelSoundsByDefault())
        SetUsePanelSettings(true);
}

bool TQVIOHOQ322::UsePanelSettings() const
{
    return GetOutputChannel(0)->UsePanelSettings;
}

void TQVIOHOQ322::SetUsePanelSettings(bool on)
{
    GetOutputChannel(0)->UsePanelSettings = on;
}
