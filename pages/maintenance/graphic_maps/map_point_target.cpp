/*
 * Resolves a map link into the panel, logic loop and device it names, and checks whether a point's
 * link is broken. `ResolvePointTarget` fills its fields in that order and stops at the first step
 * that fails. Later fields then stay null, so callers test panel, loop and device in turn.
 */
#include "pages/maintenance/graphic_maps/map_point_target.h"

#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

namespace {
constexpr quint8 kHighestNetType = 7;
}

TQVPanel* MapLinkedPanel(const TQVInstallation& installation, const SLinkedObject& link)
{
    // Net types 0 to 7 are accepted. Anything higher, such as the 255 of page-linked areas, gives
    // no panel.
    if (link.PanelId > kHighestNetType)
        return nullptr;
    return installation.GetPanel(static_cast<EpanelNet_Type>(link.PanelId));
}

SMapPointTarget ResolvePointTarget(const TQVInstallation& installation, const SLinkedObject& link)
{
    SMapPointTarget target;
    target.panel = MapLinkedPanel(installation, link);
    // `PLoopIdx` is 1-based and must not exceed the panel's physical loop count.
    if (target.panel == nullptr || link.PLoopIdx == 0 || link.PLoopIdx > target.panel->TOTAL_PHISICAL_LOOPS_NUM())
        return target;
    quint8 relative = 0;
    target.loop = dynamic_cast<TQVLogicLoop*>(target.panel->GetRawLogicLoop(link.PLoopIdx, relative));
    if (target.loop == nullptr)
        return target;
    target.logicLoopIdx = static_cast<quint8>(target.loop->Idx());
    // `DevIdx` is a 0-based index in the logic loop; out of range leaves the device null.
    if (link.DevIdx < target.loop->MAX_DEVICES_NUM())
        target.device = target.loop->GetDevice(link.DevIdx);
    return target;
}

bool DeviceHasPointChannel(const TQVLoopDevice& device, quint8 chanIdx)
{
    // Only input/output devices carry channels that a point can name.
    if (dynamic_cast<const TQVInOutDevice*>(&device) == nullptr)
        return false;
    if (chanIdx >= 1 && chanIdx <= 4)
        return device.GetInputChannel(chanIdx - 1) != nullptr;
    if (chanIdx >= 5 && chanIdx <= 8)
        return device.GetOutputChannel(chanIdx - 5) != nullptr;
    return false;
}

bool PointLinkMissing(const TQVInstallation& installation, const SLinkedObject& link)
{
    const TQVPanel* panel = MapLinkedPanel(installation, link);
    if (panel == nullptr)
        return true;
    // Here the device is found by address `DevIdx` + 1 on the physical loop, so `DevIdx` 0 means
    // address 1.
    const auto* device = dynamic_cast<const TQVLoopDevice*>(panel->GetRawDeviceOnPhisicalLoop(link.PLoopIdx, link.DevIdx + 1));
    if (device == nullptr)
        return true;
    return link.ChanIdx != 0 && !DeviceHasPointChannel(*device, link.ChanIdx);
}
