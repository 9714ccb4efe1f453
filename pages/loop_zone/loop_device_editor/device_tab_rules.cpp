/*
 * Works out which editor tabs the selected devices have in common. DeviceTabs starts with every
 * tab available and clears a flag as soon as one device lacks the channel, base or remote LED; the
 * output kinds of each Out slot are OR'ed across all devices. OutTabImage maps those bits to a
 * picture index, and TabsShown turns the flags into tab names in page order.
 */
#include "pages/loop_zone/loop_device_editor/device_tab_rules.h"

#include "common/generic_model/input_channel.h"
#include "common/settings/version_number.h"
#include "panel_model/channels/qv_device_base_out.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/channels/qv_remote_led_out.h"
#include "panel_model/devices/qv_call_point_device.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"

SDeviceTabs DeviceTabs(const QList<TQVLoopDevice*>& devices, const TQVPanel& panel)
{
    SDeviceTabs tabs;
    // An empty selection leaves every flag false, so TabsShown gives only "TabDevOptions".
    if (devices.isEmpty())
        return tabs;
    tabs.inChanPres.fill(true);
    tabs.outChanPres.fill(true);
    tabs.BaseTabAvailable = true;
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    // The firmware condition is checked once, before the loop, and each device can only clear it.
    tabs.RemoteLedTabAvailable = main != nullptr && main->Version().compareTo(QStringLiteral("1.10.x")) >= 0;
    for (const TQVLoopDevice* device : devices) {
        const TQVRemoteLedOut* led = device->RemoteLedOutput();
        tabs.RemoteLedTabAvailable = tabs.RemoteLedTabAvailable && led != nullptr && led->IsProgrammable();
        const TQVDeviceBaseOut* base = device->BaseOutput();
        const bool outputBase = device->AvailableBases().contains(ELoopDeviceBase_Type::btSOUNDER)
                                || device->AvailableBases().contains(ELoopDeviceBase_Type::btRELAY);
        // The Base tab survives only if every device needs a base, offers a sounder or relay base
        // and has a programmable base output.
        if (!device->needsAbase() || !outputBase || base == nullptr || !base->IsProgrammable())
            tabs.BaseTabAvailable = false;
        const bool noChannels = dynamic_cast<const TQVDetectorDevice*>(device) != nullptr
                                || dynamic_cast<const TQVCallPointDevice*>(device) != nullptr;
        // The four slots are fixed; slots beyond a device's channel counts count as absent, so a
        // device with two inputs clears In3 and In4.
        for (int n = 0; n < 4; ++n) {
            const TInputChannel* input = n < device->MAX_INP_CHANNELS() ? device->GetInputChannel(n) : nullptr;
            const TQVOutChannel* output = n < device->MAX_OUT_CHANNELS() ? device->GetOutputChannel(n) : nullptr;
            if (noChannels || input == nullptr || !input->isProgrammable())
                tabs.inChanPres[n] = false;
            if (noChannels || output == nullptr || !output->IsProgrammable())
                tabs.outChanPres[n] = false;
            // Output kinds are gathered even from outputs that are not programmable and from
            // detectors or call points; one device sounding and another flashing at a slot gives
            // omSounder | omBeacon.
            if (output != nullptr) {
                const bool other = !output->IsSounderOut && !output->IsBeaconOut;
                tabs.outputMode[n] |= (output->IsSounderOut ? omSounder : 0) | (output->IsBeaconOut ? omBeacon : 0) | (other ? omOther : 0);
            }
        }
    }
    return tabs;
}

int OutTabImage(int outputMode)
{
    // Zero, and any mix that includes omOther, falls to the default; sounder plus other (5) gives
    // 82.
    switch (outputMode) {
    case omSounder: return 53;
    case omBeacon: return 81;
    case omSounder | omBeacon: return 80;
    case omOther: return 19;
    default: return 82;
    }
}

QStringList TabsShown(const SDeviceTabs& tabs)
{
    // Names are added in the editor's page order: options, inputs, outputs, base, remote LED.
    QStringList shown{QStringLiteral("TabDevOptions")};
    for (int n = 0; n < 4; ++n) {
        if (tabs.inChanPres[n])
            shown << QStringLiteral("In") + QString::number(n + 1);
    }
    for (int n = 0; n < 4; ++n) {
        if (tabs.outChanPres[n])
            shown << QStringLiteral("Out") + QString::number(n + 1);
    }
    if (tabs.BaseTabAvailable)
        shown << QStringLiteral("Base");
    if (tabs.RemoteLedTabAvailable)
        shown << QStringLiteral("RemoteLed");
    return shown;
}
