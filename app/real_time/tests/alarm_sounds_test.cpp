// The user-mode alarm sounds over a recording player: which sound each refresh starts, what
// replaces what, and the player's failures.
#include "app/real_time/alarm_sounds.h"
#include "test_support/app/fake_audio_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using S = E_RTSts_Type;

// The sounds point at files in a temporary directory, and the fake player records each call it
// gets as text.
class AlarmSoundsTest : public ::testing::Test
{
protected:
    AlarmSoundsTest()
    {
        files.Alarm = Existing("alarm.wav");
        // Prealarm names a file that is never created, so a prealarm condition has no sound to
        // start.
        files.PreAlarm = dir.filePath(QStringLiteral("missing.wav"));
        files.Warning = Existing("warning.wav");
        files.Fault = Existing("fault.wav");
        files.ConnectionLost = Existing("lost.wav");
    }

    // Creates an empty file so that the path exists.
    QString Existing(const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    // The calls the player received since the last look.
    QStringList NewCalls()
    {
        // Only the calls after the previous look are returned; seen then moves to the end so that
        // no call is reported twice.
        const QStringList calls = player.calls.mid(seen);
        seen = static_cast<int>(player.calls.size());
        return calls;
    }

    QTemporaryDir dir;
    SuserModeSounds files;
    FakeAudioPlayer player;
    TAlarmSounds sounds{player};
    int seen = 0;
};

struct Refresh {
    bool userMode;
    bool muted;
    S_RTStsSet_Type status;
    bool linkLost;
    const char* calls;  // the player's calls, joined by ", "
    S playing;
};
} // namespace

TEST_F(AlarmSoundsTest, MostUrgentConditionPlaysItsSound)
{
    // Each row is one refresh, in order. Alarm outranks both fault and a lost link, and an
    // unchanged condition makes no call. An empty status leaves the warning to finish, and a
    // prealarm without its file keeps it playing. A lost link plays the lost sound and reports
    // rtsUNKNOWN. Muting or leaving user mode stops the player, and each muted refresh stops it
    // again.
    const Refresh refreshes[] = {
        {true, false, {S::rtsALARM, S::rtsFAULT}, true, "open alarm.wav, start", S::rtsALARM},
        {true, false, {S::rtsALARM, S::rtsFAULT}, false, "", S::rtsALARM},
        {true, false, {S::rtsFAULT}, false, "stop, close, open fault.wav, start", S::rtsFAULT},
        {true, false, {S::rtsWARNING, S::rtsFAULT}, false, "stop, close, open warning.wav, start", S::rtsWARNING},
        {true, false, {}, false, "", S::rtsWARNING},  // left to finish
        {true, false, {S::rtsPREALARM, S::rtsFAULT}, false, "", S::rtsWARNING},  // no prealarm file
        {true, false, {S::rtsDAY_MODE_ON}, true, "stop, close, open lost.wav, start", S::rtsUNKNOWN},
        {true, true, {S::rtsALARM}, false, "stop", S::rtsNOT_SCANNED},
        {true, true, {S::rtsALARM}, false, "stop", S::rtsNOT_SCANNED},
        {true, false, {S::rtsALARM}, false, "stop, close, open alarm.wav, start", S::rtsALARM},
        {false, false, {S::rtsALARM}, false, "stop", S::rtsNOT_SCANNED},
    };
    int step = 0;
    for (const Refresh& r : refreshes) {
        // The step is streamed into each failure so that the message names the row.
        EXPECT_EQ(sounds.Refresh(r.userMode, r.muted, r.status, r.linkLost, files), TAlarmSounds::EFailure::None) << step;
        EXPECT_EQ(NewCalls().join(QStringLiteral(", ")).toStdString(), r.calls) << "refresh " << step;
        EXPECT_EQ(sounds.UserModePlayingSound(), r.playing) << "refresh " << step;
        ++step;
    }
}

TEST_F(AlarmSoundsTest, EndedSoundStartsAgainWhileItsConditionLasts)
{
    sounds.Refresh(true, false, {S::rtsFAULT}, false, files);
    NewCalls();
    // The fake ends the sound as if it had reached its end; after that nothing counts as playing.
    player.FinishPlaying();
    EXPECT_EQ(sounds.UserModePlayingSound(), S::rtsNOT_SCANNED);
    sounds.Refresh(true, false, {S::rtsFAULT}, false, files);
    // The restart closes the ended file before opening it again.
    EXPECT_EQ(NewCalls().join(QStringLiteral(", ")).toStdString(), "stop, close, open fault.wav, start");
    EXPECT_EQ(sounds.UserModePlayingSound(), S::rtsFAULT);
}

TEST_F(AlarmSoundsTest, PlayerFailuresAreReportedAndChangeNothing)
{
    // A failed start is reported, and nothing counts as playing.
    player.failStart = true;
    EXPECT_EQ(sounds.Refresh(true, false, {S::rtsALARM}, false, files), TAlarmSounds::EFailure::PlayFailed);
    EXPECT_EQ(sounds.UserModePlayingSound(), S::rtsNOT_SCANNED);

    player.failStart = false;
    sounds.Refresh(true, false, {S::rtsALARM}, false, files);
    player.failStop = true;
    // Muting with a failing stop reports StopFailed, and the alarm still counts as playing.
    EXPECT_EQ(sounds.Refresh(true, true, {S::rtsALARM}, false, files), TAlarmSounds::EFailure::StopFailed);
    EXPECT_EQ(sounds.UserModePlayingSound(), S::rtsALARM);
}
