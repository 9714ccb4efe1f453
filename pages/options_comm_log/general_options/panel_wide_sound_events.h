#pragma once
// The six panel-wide sound events of the "General Outputs Settings" tab, each over its sound
// record in the panel options, so an editor of the event edits the options directly: the wall
// sounders' alarm, pre-alarm and warning, then the base sounders'. Each carries what its
// sounders offer: tones, volumes in dB and beacon levels (off/on, and high from main firmware
// 1.14 on).
#include "common/events/general_event.h"
#include "panel_model/enumerations/panel_types.h"
#include "panel_model/options/sound.h"

#include <vector>

class TQVPanel;

struct SPanelWideSoundEvent {
    TSound* sound;  // in the panel options, not owned
    EGeneralEvent_Type eventType;
    int beaconLevels;
    SDeviceTonesSet_Type availableTones;
    std::vector<std::uint8_t> availableVolumes_dB;
    bool baseSounder;
};

std::vector<SPanelWideSoundEvent> PanelWideSoundEvents(TQVPanel& panel);
