/*
 * Implements IAudioPlayer on a QMediaPlayer and QAudioOutput pair made on first use. A non-empty
 * file name is the only record that a source is loaded. Open closes any current file before
 * loading, Start rewinds and plays, and each change of the player to the stopped state is passed
 * on through NotifyStopped.
 */
#include "app/real_time/qt_audio_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>

TQtAudioPlayer::TQtAudioPlayer() = default;

TQtAudioPlayer::~TQtAudioPlayer()
{
    // No stop report to a view that is going away.
    SetOnStopped({});
    // No player exists until a file was opened, so there is nothing to stop.
    if (player_)
        player_->stop();
}

void TQtAudioPlayer::CreatePlayer()
{
    // output_ is declared before player_, so it is destroyed after the player that plays into it.
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    // The player is the connection's context, so the connection ends with the player, which never
    // outlives this object.
    QObject::connect(player_.get(), &QMediaPlayer::playbackStateChanged, player_.get(),
                     [this](QMediaPlayer::PlaybackState state) {
                         if (state == QMediaPlayer::StoppedState)
                             NotifyStopped();
                     });
}

bool TQtAudioPlayer::Open(const QString& fileName)
{
    Close();
    // Close has already run, so a missing file leaves no source and IsOpen false.
    if (!QFileInfo(fileName).isFile())
        return false;
    if (!player_)
        CreatePlayer();
    fileName_ = fileName;
    player_->setSource(QUrl::fromLocalFile(fileName));
    return true;
}

bool TQtAudioPlayer::Start()
{
    if (!IsOpen())
        return false;
    player_->setPosition(0);
    player_->play();
    // The result reflects the player's error state right after play is requested.
    return player_->error() == QMediaPlayer::NoError;
}

bool TQtAudioPlayer::Stop()
{
    if (!player_)
        return true;
    player_->stop();
    return player_->error() == QMediaPlayer::NoError;
}

void TQtAudioPlayer::Close()
{
    if (!IsOpen())
        return;
    player_->stop();
    player_->setSource(QUrl());
    fileName_.clear();
}

bool TQtAudioPlayer::IsOpen() const
{
    // Openness follows the stored name, not the player's source.
    return !fileName_.isEmpty();
}

bool TQtAudioPlayer::IsPlaying() const
{
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

QString TQtAudioPlayer::FileName() const
{
    return fileName_;
}

QString TQtAudioPlayer::OutputDeviceName() const
{
    // Before any file is opened no output exists, so the system's default output is named.
    return output_ ? output_->device().description() : QMediaDevices::defaultAudioOutput().description();
}

int TQtAudioPlayer::AlternativeDeviceCount() const
{
    // Three outputs give 2; with none the count is 0, not -1.
    return std::max(static_cast<int>(QMediaDevices::audioOutputs().size()) - 1, 0);
}
