#pragma once
// The live analog value (a byte, as the panel reports it) and active flag of an input or
// output channel while real time runs: written by the polling thread, read by the GUI thread
// for the scope. Every read and write holds the object's own lock.
#include "common/real_time/live_value.h"

#include <QtGlobal>
#include <chrono>
#include <mutex>
#include <vector>

class TRealTimeAnalogChannel
{
public:
    using ValueSample = TimedSample<quint8>;
    using ActiveSample = TimedSample<bool>;
    // The least time between two samples of the value history.
    static constexpr std::chrono::milliseconds kMinSamplingTime{5000};

    explicit TRealTimeAnalogChannel(const RealTimeClock& clock = RealTimeClock::System());
    TRealTimeAnalogChannel(const TRealTimeAnalogChannel&) = delete;
    TRealTimeAnalogChannel& operator=(const TRealTimeAnalogChannel&) = delete;

    // Set once by the owning channel after creation when it keeps histories.
    void SetHistoryLogActive(bool active);
    bool HistoryLogActive() const;

    // The newest value; 0 after creation or Clear.
    quint8 AnalogValue() const;
    void SetAnalogValue(quint8 value);

    // The newest flag; false after creation or Clear. The history records every change.
    bool Active() const;
    void SetActive(bool value);

    // Empties both values and their histories.
    void Clear();

    // The histories oldest first, copied under the lock.
    std::vector<ValueSample> ValuesHistory() const;
    std::vector<ActiveSample> ActiveHistory() const;

private:
    const RealTimeClock& clock_;
    mutable std::mutex mutex_;
    LiveValue<quint8> value_;
    LiveValue<bool> active_;
    bool historyLogActive_ = false;
};
