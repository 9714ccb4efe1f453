#pragma once
// The player of the installation view's alarm sounds and of the user-mode page's play
// buttons. One file is open at a time; playing it once to the end, or stopping it, reports
// the end through the stop handler. Failures are answered with false and never raise: a
// missing speaker must not disturb real time. Start-up installs the Qt Multimedia player;
// tests use a fake that records what it was asked.
#include <QString>
#include <functional>

class IAudioPlayer
{
public:
    virtual ~IAudioPlayer() = default;

    // Closes the open file and opens this one; false (nothing open) when it does not exist.
    virtual bool Open(const QString& fileName) = 0;
    // Plays the open file from its start; false when nothing is open or the output refuses.
    virtual bool Start() = 0;
    // Stops playing (nothing when not playing); false when the output refuses.
    virtual bool Stop() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsPlaying() const = 0;
    // The open file; empty when none is.
    virtual QString FileName() const = 0;

    // Called on the GUI thread each time playing ends, by itself or through Stop.
    void SetOnStopped(std::function<void()> handler) { onStopped_ = std::move(handler); }

    // The sound output in use and how many other outputs the computer offers.
    virtual QString OutputDeviceName() const = 0;
    virtual int AlternativeDeviceCount() const = 0;

protected:
    void NotifyStopped() const
    {
        if (onStopped_)
            onStopped_();
    }

private:
    std::function<void()> onStopped_;
};
