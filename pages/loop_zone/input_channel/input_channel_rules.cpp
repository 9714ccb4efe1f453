/*
 * Folds the linked channels' devices and the panel into one set of flags, then turns those flags
 * into the processing boxes to show. Device flags are unions over the channels, except
 * allInputModules, which holds only while every device is the single-input module. The firmware
 * and variant flags come from the panel alone and are set once, after the loop.
 */
#include "pages/loop_zone/input_channel/input_channel_rules.h"

#include "common/settings/version_number.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_io_vkh322.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

namespace {
using enum ELoopDevice_Type;

bool MainFirmwareAtLeast(const TQVPanel& panel, const char* version)
{
    // A panel with no main-controller firmware counts as older than any version, so both firmware
    // flags stay false.
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    return main != nullptr && main->Version().compareTo(QLatin1StringView(version)) >= 0;
}

const TQVLoopDevice* DeviceOf(const TQVInputChannel& channel)
{
    return channel.ParentAs<TQVLoopDevice>();
}
} // namespace

SInputChannelFlags InputChannelFlags(const QList<TQVInputChannel*>& channels, const TQVPanel& panel)
{
    SInputChannelFlags flags;
    // Returning here leaves every flag false, including the firmware and variant flags, which are
    // only set after the loop.
    if (channels.isEmpty())
        return flags;
    // Starts true so the loop can only clear it; a channel without a parent device reads as dtNONE
    // and clears it.
    flags.allInputModules = true;
    for (const TQVInputChannel* channel : channels) {
        const TQVLoopDevice* device = DeviceOf(*channel);
        const ELoopDevice_Type type = device != nullptr ? device->DeviceType() : dtNONE;
        // Needs the device both able to act as the opposite interface (isDoriIf) and set to do so
        // (DoriIf).
        flags.oppositeInterface = flags.oppositeInterface || (device != nullptr && device->isDoriIf() && device->DoriIf());
        if (const auto* door = dynamic_cast<const TQVIOVKH322*>(device)) {
            const EInputFunctionMode_Type mode = door->InputFunctionMode();
            flags.doorMode = flags.doorMode || mode == EInputFunctionMode_Type::ifmDOOR_ACTIVATION
                             || mode == EInputFunctionMode_Type::ifmDOOR_MONITORING;
        }
        if (const auto* dual = dynamic_cast<const TQVIONXB322*>(device)) {
            flags.dualDetector = true;
            // conventional is only ever raised by a dual-detector module, never by another device
            // type.
            flags.conventional = flags.conventional || dual->Configuration() == EInputConnection_Type::icctCONVENTIONAL;
        }
        flags.zoneModule = flags.zoneModule || type == dtZOF322;
        flags.allInputModules = flags.allInputModules && type == dtTOF322;
    }
    flags.mainFirmware110 = MainFirmwareAtLeast(panel, "1.10");
    flags.mainFirmware112 = MainFirmwareAtLeast(panel, "1.12");
    flags.variantWithFast = panel.PanelVariant() == Epanel_Variant::pvQV736E || panel.PanelVariant() == Epanel_Variant::pvQV736G;
    return flags;
}

SProcessingBoxesShown ProcessingBoxesShown(const SInputChannelFlags& f)
{
    // Worked case: a dual detector with firmware 1.10 in gas configuration gives warning = !(false
    // || false || false) = true and restorable = true. The same device on firmware 1.0 hides both
    // boxes, because dualDetector && !mainFirmware110 holds.
    const bool dualConventional = f.dualDetector && f.conventional;
    return {
        .warning = !(f.zoneModule || (f.dualDetector && !f.mainFirmware110) || (f.dualDetector && f.mainFirmware110 && f.conventional)),
        .restorable = f.mainFirmware110 && !f.zoneModule && !dualConventional,
        .fast = f.variantWithFast && f.mainFirmware112 && f.allInputModules,
    };
}

bool IsSensorChannel(const TQVInputChannel& channel)
{
    switch (channel.InputType()) {
    case EInputChannel_Type::ictSMOKE:
    case EInputChannel_Type::ictHEAT:
    case EInputChannel_Type::ictCARBON_MONOXIDE:
    case EInputChannel_Type::ictANALOG: return true;
    default: return false;
    }
}
