/*
 * Implements the two sound-card interfaces with Qt Multimedia. The capture opens the default input
 * at 8000 Hz, 8-bit unsigned, mono, and passes each readable block to the callback. The player
 * feeds a WAV image held in memory to a QMediaPlayer. Both start by stopping whatever ran before,
 * so a second Start or Play replaces the first.
 */
#include "pages/options_comm_log/voice_message/voice_devices.h"

#include "pages/options_comm_log/voice_message/voice_signal.h"

#include <QAudioOutput>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace {
class TSystemVoiceCapture : public IVoiceCapture
{
public:
    bool Start(std::function<void(QByteArrayView samples)> take) override
    {
        Stop();
        QAudioFormat format;
        format.setSampleRate(kVoiceRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::UInt8);
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        // On failure no source is kept, so Running stays false.
        if (device.isNull() || !device.isFormatSupported(format))
            return false;
        source_ = std::make_unique<QAudioSource>(device, format);
        QIODevice* input = source_->start();
        if (input == nullptr) {
            source_.reset();
            return false;
        }
        // The input device is the connection context, so the callback goes away with the device
        // that the source owns.
        QObject::connect(input, &QIODevice::readyRead, input, [input, take = std::move(take)] {
            const QByteArray block = input->readAll();
            take(block);
        });
        return true;
    }
    void Stop() override
    {
        if (source_)
            source_->stop();
        // Running means only that a source object exists.
        source_.reset();
    }
    bool Running() const override { return source_ != nullptr; }

private:
    std::unique_ptr<QAudioSource> source_;
};

class TSystemVoicePlayer : public IVoicePlayer
{
public:
    TSystemVoicePlayer() { player_.setAudioOutput(&output_); }
    void Play(const QByteArray& wavImage) override
    {
        Stop();
        // The buffer is a member because the player reads it asynchronously after Play returns.
        image_.setData(wavImage);
        image_.open(QIODevice::ReadOnly);
        player_.setSourceDevice(&image_);
        player_.play();
    }
    void Stop() override
    {
        player_.stop();
        // The player lets go of the buffer before the buffer closes.
        player_.setSourceDevice(nullptr);
        image_.close();
    }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
    QBuffer image_;
};
} // namespace

std::unique_ptr<IVoiceCapture> NewSystemVoiceCapture()
{
    return std::make_unique<TSystemVoiceCapture>();
}

std::unique_ptr<IVoicePlayer> NewSystemVoicePlayer()
{
    return std::make_unique<TSystemVoicePlayer>();
}
