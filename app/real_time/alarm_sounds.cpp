/*
 * Refresh picks the first condition in the priority table that the panel status holds, falls back
 * to the lost-link sound, and starts that sound unless it is already playing. playing_ is the only
 * state. The player's stop handler resets it, so a sound that ends is started again at a later
 * refresh.
 */
#include "app/real_time/alarm_sounds.h"

#include "app/real_time/audio_player.h"

#include <QFileInfo>

namespace {
struct SoundRule {
    E_RTSts_Type condition;
    QString SuserModeSounds::*file;
};

// By priority; the lost connection comes last and is not a panel state.
constexpr SoundRule kPanelStateSounds[] = {
    {E_RTSts_Type::rtsALARM, &SuserModeSounds::Alarm},
    {E_RTSts_Type::rtsPREALARM, &SuserModeSounds::PreAlarm},
    {E_RTSts_Type::rtsWARNING, &SuserModeSounds::Warning},
    {E_RTSts_Type::rtsFAULT, &SuserModeSounds::Fault},
};
// rtsUNKNOWN stands for the lost connection only so that it can be compared with playing_ like the
// panel states.
constexpr SoundRule kLinkLostSound = {E_RTSts_Type::rtsUNKNOWN, &SuserModeSounds::ConnectionLost};
} // namespace

TAlarmSounds::TAlarmSounds(IAudioPlayer& player) : player_(player)
{
    // The handler captures this, so the destructor must clear it before the object goes away.
    player_.SetOnStopped([this] { playing_ = E_RTSts_Type::rtsNOT_SCANNED; });
}

TAlarmSounds::~TAlarmSounds()
{
    player_.SetOnStopped({});
}

TAlarmSounds::EFailure TAlarmSounds::Refresh(bool userMode, bool muted, S_RTStsSet_Type status, bool linkLost,
                                             const SuserModeSounds& files)
{
    if (!userMode || muted) {
        if (player_.IsOpen()) {
            if (!player_.Stop())
                return EFailure::StopFailed;
            playing_ = E_RTSts_Type::rtsNOT_SCANNED;
        }
        return EFailure::None;
    }
    const SoundRule* rule = nullptr;
    for (const SoundRule& candidate : kPanelStateSounds) {
        if (status.Contains(candidate.condition)) {
            rule = &candidate;
            break;
        }
    }
    if (rule == nullptr && linkLost)
        rule = &kLinkLostSound;
    // When no condition holds, a playing sound is left alone. When the same condition's sound is
    // already playing, it is not restarted.
    if (rule == nullptr || rule->condition == playing_)
        return EFailure::None;
    const QString& file = files.*(rule->file);
    // A condition with no sound file stays silent, and that counts as no failure.
    if (!QFileInfo(file).isFile())
        return EFailure::None;
    // The player reports the end of the sound it replaces; the new one counts from here.
    if (player_.IsOpen())
        player_.Stop();
    if (!player_.Open(file) || !player_.Start())
        return EFailure::PlayFailed;
    playing_ = rule->condition;
    return EFailure::None;
}
