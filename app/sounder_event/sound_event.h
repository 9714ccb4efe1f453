#pragma once
// One edited sound record (a device's or the panel options' alarm, pre-alarm or warning
// sound) as the sounder event row sees it: the record, the panel event it sounds for, how
// many beacon levels the sounder has (0 none, 1 off/on, 2 off/on/high), the tones it offers
// and its volume table. The host owns the wrapper; the wrapper never owns the record.
//
// The record keeps its volume as an index into the sounder's own table, and sounders of
// different models have different tables: the row therefore compares and sets volumes by
// sound level, and each record gets back its own index for the chosen level.
#include "common/events/general_event.h"
#include "panel_model/enumerations/panel_types.h"
#include "panel_model/options/sound.h"

#include <cstdint>
#include <optional>
#include <vector>

class TSoundEvent
{
public:
    explicit TSoundEvent(TSound* sound);
    // `volumeTable_dB`: the sound level of each volume index, index 0 first.
    TSoundEvent(TSound* sound, EGeneralEvent_Type eventType, int beaconLevels, SDeviceTonesSet_Type availableTones,
                std::vector<std::uint8_t> volumeTable_dB);

    // The sound levels the sounder offers.
    SByteSet AvailableVolume_dBs() const;
    // The level of the stored volume index; none when the index lies outside the table.
    std::optional<std::uint8_t> Volume_dB() const;
    // Stores the index of that level: the stored one when it already has it, else the first
    // index that has it; a level the table lacks leaves the record alone.
    void SetVolume_dB(std::uint8_t level);

    // The beacon intensity shown: the stored one, except that a blinking beacon stored with
    // intensity 0 (the defaults and the panel's reads of sounders without intensity leave it
    // so) is on.
    int ShownIntensity() const;
    // The user's choice: the intensity, and blinking exactly when it is not off.
    void SetIntensity(int intensity);

    TSound* TheSound;
    EGeneralEvent_Type EventType = etNONE;
    int BeaconLevels = 0;
    SDeviceTonesSet_Type AvailableTones;
    std::vector<std::uint8_t> VolumeTable_dB;
};
