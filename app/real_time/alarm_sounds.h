#pragma once
// The user-mode alarm sounds of real time: on each refresh the most urgent condition of the
// panel picks its sound (alarm, prealarm, warning, fault, then a lost connection), and the
// player is started with it unless that sound is already playing. A sound that ends is
// started again at the next refresh while its condition lasts; when no condition holds a
// playing sound is left to finish. In installer mode, or with the sounds muted, the player
// is stopped.
#include "common/maps/real_time_installation.h"
#include "common/real_time/rt_status_set.h"

class IAudioPlayer;

class TAlarmSounds
{
public:
    enum class EFailure { None, StopFailed, PlayFailed };

    // Keeps the player (not owned) and follows its end of playing.
    explicit TAlarmSounds(IAudioPlayer& player);
    ~TAlarmSounds();
    TAlarmSounds(const TAlarmSounds&) = delete;
    TAlarmSounds& operator=(const TAlarmSounds&) = delete;

    // One refresh. status is the panel's live state; linkLost whether the polling thread
    // reports a channel or polling error. A failure of the player is returned for the caller
    // to report; it changes nothing else.
    EFailure Refresh(bool userMode, bool muted, S_RTStsSet_Type status, bool linkLost, const SuserModeSounds& files);

    // The condition whose sound is playing: rtsALARM, rtsPREALARM, rtsWARNING, rtsFAULT,
    // rtsUNKNOWN for the lost connection, rtsNOT_SCANNED when none is.
    E_RTSts_Type UserModePlayingSound() const { return playing_; }

private:
    IAudioPlayer& player_;
    E_RTSts_Type playing_ = E_RTSts_Type::rtsNOT_SCANNED;
};
