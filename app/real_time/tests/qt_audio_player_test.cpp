// The Qt Multimedia player opens and closes sound files (playing needs a sound card, which
// the tests do not assume).
#include "app/real_time/qt_audio_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(QtAudioPlayer, OpensOnlyAnExistingFile)
{
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("alarm.wav"));
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64, '\0'));
    file.close();

    TQtAudioPlayer player;
    EXPECT_FALSE(player.Open(dir.filePath(QStringLiteral("missing.wav"))));
    EXPECT_FALSE(player.IsOpen());
    EXPECT_FALSE(player.Start());

    ASSERT_TRUE(player.Open(sound));
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(player.FileName(), sound);
    EXPECT_FALSE(player.IsPlaying());
    player.Close();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_TRUE(player.FileName().isEmpty());
    EXPECT_GE(player.AlternativeDeviceCount(), 0);
}
