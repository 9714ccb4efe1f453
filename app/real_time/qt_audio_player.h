#pragma once
// The alarm-sound player on Qt Multimedia: a media player feeding the default audio output.
// The media player is made when the first file is opened, so a console that plays no sound
// never starts the system's media framework.
#include "app/real_time/audio_player.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

class TQtAudioPlayer : public IAudioPlayer
{
public:
    TQtAudioPlayer();
    ~TQtAudioPlayer() override;

    bool Open(const QString& fileName) override;
    bool Start() override;
    bool Stop() override;
    void Close() override;
    bool IsOpen() const override;
    bool IsPlaying() const override;
    QString FileName() const override;
    QString OutputDeviceName() const override;
    int AlternativeDeviceCount() const override;

private:
    void CreatePlayer();

    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    QString fileName_;
};
