#pragma once
// The sound card as the voice-message editor uses it, behind two small interfaces so that the
// editor works and is tested without one: a capture of the panel's samples (8000 Hz, 8-bit
// unsigned, mono) and a player of a message's WAV image.
#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <memory>

class IVoiceCapture
{
public:
    virtual ~IVoiceCapture() = default;
    // Starts capturing from the default microphone; every block of samples goes to `take`.
    // False when no capture device can be opened.
    virtual bool Start(std::function<void(QByteArrayView samples)> take) = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

class IVoicePlayer
{
public:
    virtual ~IVoicePlayer() = default;
    // Plays the WAV image on the default output, asynchronously; the image is kept until the
    // next Play or Stop. A sound that cannot be played is silently not played.
    virtual void Play(const QByteArray& wavImage) = 0;
    virtual void Stop() = 0;
};

// The Qt Multimedia implementations (QAudioSource, QMediaPlayer).
std::unique_ptr<IVoiceCapture> NewSystemVoiceCapture();
std::unique_ptr<IVoicePlayer> NewSystemVoicePlayer();
