/*
 * Helpers the row and its manager call: the choice lists fed to the binding, the volume steps
 * common to all events, and lookups from level to picture, event type to name and tone to preview
 * file.
 */
#include "app/sounder_event/sound_event_rules.h"

#include "app/sounder_event/sound_event.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"

using namespace Qt::StringLiterals;

QList<ChoiceItem> ToneChoices(const TSoundEvent& event)
{
    QList<ChoiceItem> choices;
    for (const ESonavireTone_Type tone : event.AvailableTones.values())
        choices.append({static_cast<int>(tone), SonavireToneAsString(tone)});
    return choices;
}

QList<ChoiceItem> IntensityChoices(int beaconLevels)
{
    // An item is kept while its value does not exceed beaconLevels: 1 gives OFF and ON, and 0
    // gives only OFF.
    const ChoiceItem levels[] = {{0, u"OFF"_s}, {1, u"ON"_s}, {2, u"HI"_s}};
    QList<ChoiceItem> choices;
    for (const ChoiceItem& level : levels) {
        if (level.value <= beaconLevels)
            choices.append(level);
    }
    return choices;
}

QList<ChoiceItem> FlashRateChoices()
{
    return {{0, u"0.5 Hz"_s}, {1, u"1.0 Hz"_s}};
}

std::vector<std::uint8_t> CommonVolumes_dB(const QList<TSoundEvent*>& events)
{
    if (events.isEmpty())
        return {};
    // Intersects the levels: the first event's levels stay only while every event offers them.
    // Example: {60,70,80,90} and {60,90} give {60,90}. The first event is checked against itself,
    // which removes nothing.
    std::vector<std::uint8_t> common = events.first()->AvailableVolume_dBs().values();
    for (const TSoundEvent* event : events) {
        const SByteSet offered = event->AvailableVolume_dBs();
        std::erase_if(common, [&](std::uint8_t level) { return !offered.contains(level); });
    }
    return common;
}

std::uint8_t Volume_dBValue(const std::vector<std::uint8_t>& levels, int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= levels.size())
        throw QvException(u"Volume_dBValue: Wrong Index"_s);
    return levels[static_cast<std::size_t>(position)];
}

int VolumePicture(std::uint8_t level)
{
    // Integer division: 90 dB gives 9 + 25 = 34, 103 dB gives 35, and 0 dB gives 25.
    return level / 10 + 25;
}

QString SounderEventName(const TlanguageMngr* language, int eventsType)
{
    const char* const names[] = {"Error", "Alarm", "Delay to Alarm", "Warning", "Fault", "Test"};
    // Only the lowest 7 bits select the name. Type 0 names itself "Error"; masked types from 6 up
    // get "Error" with the number.
    const int type = eventsType & 0x7F;
    if (type < static_cast<int>(std::size(names)))
        return Tr(language, names[type]);
    return Tr(language, "Error") + u" (%1)"_s.arg(type);
}

QString TonePreviewFile(ESonavireTone_Type tone)
{
    if (tone == ESonavireTone_Type::stNONE)
        return {};
    // Files are numbered from 0, one below the tone's value.
    return u"./Sounds/Sounders/%1.mp3"_s.arg(static_cast<int>(tone) - 1);
}
