/*
 * Builds the six panel-wide sound events in a fixed order, wall sounders then base sounders, each
 * pointing into the panel's options, so the result must not outlive the panel. Beacon levels are 2
 * from main firmware at or above 1.14.x and 1 otherwise, including when the main firmware is
 * missing. The volume lists hold the dB steps each sounder type offers.
 */
#include "pages/options_comm_log/general_options/panel_wide_sound_events.h"

#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/panel/qv_panel.h"

std::vector<SPanelWideSoundEvent> PanelWideSoundEvents(TQVPanel& panel)
{
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    const int beaconLevels = main != nullptr && main->Version().compareTo(QStringLiteral("1.14.x")) >= 0 ? 2 : 1;
    TQVPanelOptions& options = panel.Options();
    const SDeviceTonesSet_Type wallTones = TQVOutModDevice::SonavireDeviceTones();
    const SDeviceTonesSet_Type baseTones = TQVOutModDevice::AvBaseDeviceTones();
    const std::vector<std::uint8_t> wallVolumes = {90, 103};
    const std::vector<std::uint8_t> baseVolumes = {60, 70, 80, 90};
    return {
        {&options.SonavireSndAlarm, etALARM, beaconLevels, wallTones, wallVolumes, false},
        {&options.SonavireSndPrealarm, etPREALARM, beaconLevels, wallTones, wallVolumes, false},
        {&options.SonavireSndWarning, etWARNING, beaconLevels, wallTones, wallVolumes, false},
        {&options.AvBaseSndAlarm, etALARM, beaconLevels, baseTones, baseVolumes, true},
        {&options.AvBaseSndPrealarm, etPREALARM, beaconLevels, baseTones, baseVolumes, true},
        {&options.AvBaseSndWarning, etWARNING, beaconLevels, baseTones, baseVolumes, true},
    };
}
