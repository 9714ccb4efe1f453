#pragma once
// An audio player for the tests: it plays nothing, records what it is asked in order
// ("open <file name>", "start", "stop", "close") and fails as a test tells it.
#include "app/real_time/audio_player.h"

#include <QFileInfo>
#include <QStringList>

class FakeAudioPlayer : public IAudioPlayer
{
public:
    bool Open(const QString& fileName) override
    {
        Close();
        calls << QStringLiteral("open ") + QFileInfo(fileName).fileName();
        if (!QFileInfo(fileName).isFile())
            return false;
        fileName_ = fileName;
        return true;
    }
    bool Start() override
    {
        calls << QStringLiteral("start");
        playing_ = IsOpen() && !failStart;
        return playing_;
    }
    bool Stop() override
    {
        calls << QStringLiteral("stop");
        if (failStop)
            return false;
        if (playing_) {
            playing_ = false;
            NotifyStopped();
        }
        return true;
    }
    void Close() override
    {
        if (!IsOpen())
            return;
        calls << QStringLiteral("close");
        playing_ = false;
        fileName_.clear();
    }
    bool IsOpen() const override { return !fileName_.isEmpty(); }
    bool IsPlaying() const override { return playing_; }
    QString FileName() const override { return fileName_; }
    QString OutputDeviceName() const override { return QStringLiteral("Test Speakers"); }
    int AlternativeDeviceCount() const override { return 2; }

    // The sound reaches its end.
    void FinishPlaying()
    {
        playing_ = false;
        NotifyStopped();
    }

    QStringList calls;
    bool failStart = false;
    bool failStop = false;

private:
    QString fileName_;
    bool playing_ = false;
};
