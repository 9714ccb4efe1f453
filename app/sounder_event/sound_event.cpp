/*
 * Converts between a sound record's stored volume index and a sound level through the wrapper's
 * table, and between the record's blink fields and the beacon intensity the row shows.
 */
#include "app/sounder_event/sound_event.h"

#include <algorithm>

TSoundEvent::TSoundEvent(TSound* sound) : TheSound(sound) {}

TSoundEvent::TSoundEvent(TSound* sound, EGeneralEvent_Type eventType, int beaconLevels, SDeviceTonesSet_Type availableTones,
                         std::vector<std::uint8_t> volumeTable_dB)
    : TheSound(sound), EventType(eventType), BeaconLevels(beaconLevels), AvailableTones(availableTones),
      VolumeTable_dB(std::move(volumeTable_dB))
{
}

SByteSet TSoundEvent::AvailableVolume_dBs() const
{
    SByteSet levels;
    for (const std::uint8_t level : VolumeTable_dB)
        levels.insert(level);
    return levels;
}

std::optional<std::uint8_t> TSoundEvent::Volume_dB() const
{
    // An index at or past the end, including any index on an empty table, yields none.
    if (TheSound->Volume >= VolumeTable_dB.size())
        return std::nullopt;
    return VolumeTable_dB[TheSound->Volume];
}

void TSoundEvent::SetVolume_dB(std::uint8_t level)
{
    // Keeping the stored index when it already holds the level respects duplicate levels: on
    // {60,90,90,103}, index 2 stays 2 for 90 dB rather than becoming 1.
    if (Volume_dB() == level)
        return;
    const auto found = std::ranges::find(VolumeTable_dB, level);
    if (found != VolumeTable_dB.end())
        TheSound->Volume = static_cast<std::uint8_t>(found - VolumeTable_dB.begin());
}

int TSoundEvent::ShownIntensity() const
{
    return TheSound->Blink && TheSound->BlinkIntensity == 0 ? 1 : TheSound->BlinkIntensity;
}

void TSoundEvent::SetIntensity(int intensity)
{
    TheSound->BlinkIntensity = static_cast<std::uint8_t>(intensity);
    // Intensity 0 (OFF) clears blinking; any other value sets it.
    TheSound->Blink = intensity != 0;
}
