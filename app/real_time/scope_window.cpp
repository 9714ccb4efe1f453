/*
 * Maps a device key to the loop device it names and back, and keeps the single scope-window maker.
 * FindLoopDevice goes from the installation to the panel by network role, then to the logic loop,
 * then to slot addr − 1. DeviceKeyOf searches every logic loop of the device's own panel for the
 * slot holding that very object. The maker is a function-local static, built on the first call.
 */
#include "app/real_time/scope_window.h"

#include "common/generic_model/logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

TQVLoopDevice* FindLoopDevice(const TQVInstallation* installation, const SDeviceKey& key)
{
    const TQVPanel* panel = installation != nullptr ? installation->GetPanel(key.panel) : nullptr;
    const TLogicLoop* loop = panel != nullptr ? panel->GetRawLoop(key.lloop) : nullptr;
    // Addresses count from 1, so 0 names no slot and address 1 reads slot 0.
    if (loop == nullptr || key.addr == 0)
        return nullptr;
    return dynamic_cast<TQVLoopDevice*>(loop->GetRawDevice(key.addr - 1));
}

std::optional<SDeviceKey> DeviceKeyOf(const TLoopDevice& device)
{
    const auto* qvDevice = dynamic_cast<const TQVLoopDevice*>(&device);
    const TTavrinPanel* panel = qvDevice != nullptr ? qvDevice->GetPanel() : nullptr;
    if (panel == nullptr || device.addressOnLoop() == 0)
        return std::nullopt;
    for (quint8 lloop = 0; lloop < panel->LOGICAL_LOOPS_NUM(); ++lloop) {
        const TLogicLoop* loop = panel->GetRawLoop(lloop);
        if (loop != nullptr && loop->GetRawDevice(device.addressOnLoop() - 1) == &device)
            return SDeviceKey{panel->PanelNetType(), lloop, static_cast<quint8>(device.addressOnLoop())};
    }
    return std::nullopt;
}

ScopeWindowMaker& ScopeWindowFactory()
{
    static ScopeWindowMaker maker;
    return maker;
}
