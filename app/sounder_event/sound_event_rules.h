#pragma once
// What the sounder event row offers and shows for its linked sound events, apart from the
// widgets: the tone, beacon-intensity and flash-rate choices, the sound levels every event
// offers (the volume steps of the track bar), the volume picture of a level, the row's event
// name and the preview file of a tone.
#include "app/page_framework/multi_object_controls.h"
#include "panel_model/enumerations/panel_types.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

class TSoundEvent;
class TlanguageMngr;

// The tones the event offers, in ascending value, with their display texts.
QList<ChoiceItem> ToneChoices(const TSoundEvent& event);
// "OFF" (0), then "ON" (1) with a beacon, then "HI" (2) with a high level.
QList<ChoiceItem> IntensityChoices(int beaconLevels);
// "0.5 Hz" (0) and "1.0 Hz" (1).
QList<ChoiceItem> FlashRateChoices();

// The sound levels every event offers, lowest first; none without events.
std::vector<std::uint8_t> CommonVolumes_dB(const QList<TSoundEvent*>& events);
// The level of a track-bar position. Raises "Volume_dBValue: Wrong Index" for a position
// outside the levels.
std::uint8_t Volume_dBValue(const std::vector<std::uint8_t>& levels, int position);
// The picture of a level in the shared 32 x 32 list: one per 10 dB from 0 dB.
int VolumePicture(std::uint8_t level);

// The row's event name for the linked events' common type (its lowest 7 bits), translated;
// a type without a name shows as "Error (<type>)".
QString SounderEventName(const TlanguageMngr* language, int eventsType);

// The preview of the tone, relative to the program's folder ("./Sounds/Sounders/<n>.mp3",
// n = tone - 1); empty for no tone.
QString TonePreviewFile(ESonavireTone_Type tone);
