#pragma once
// A microphone and a speaker that stand in for the sound card in the voice-message editor's
// tests: the test delivers the captured blocks itself, and the speaker notes what it was given.
#include "pages/options_comm_log/voice_message/voice_devices.h"

#include <QList>

class FakeCapture : public IVoiceCapture
{
public:
    bool Start(std::function<void(QByteArrayView)> take) override
    {
        take_ = std::move(take);
        running_ = true;
        return true;
    }
    void Stop() override
    {
        // A real capture would free its device while the device is still delivering.
        if (delivering_)
            ++stopsInsideDelivery;
        running_ = false;
    }
    bool Running() const override { return running_; }
    // The microphone delivers a block while the capture runs.
    void Deliver(const QByteArray& block)
    {
        if (!running_)
            return;
        delivering_ = true;
        take_(block);
        delivering_ = false;
    }

    int stopsInsideDelivery = 0;

private:
    std::function<void(QByteArrayView)> take_;
    bool running_ = false;
    bool delivering_ = false;
};

class FakePlayer : public IVoicePlayer
{
public:
    void Play(const QByteArray& wavImage) override { played << wavImage; }
    void Stop() override { ++stops; }
    QList<QByteArray> played;
    int stops = 0;
};
