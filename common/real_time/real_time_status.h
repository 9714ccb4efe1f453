#pragma once
// The live status of a panel, loop, zone or loop device while real time runs: written by the
// polling thread, read by the GUI thread. Every read and write holds the object's own lock.
#include "common/real_time/live_value.h"
#include "common/real_time/rt_status_set.h"

#include <QDateTime>
#include <QtGlobal>
#include <chrono>
#include <mutex>
#include <vector>

class TRealTimeStatus
{
public:
    using StatusSample = TimedSample<S_RTStsSet_Type>;
    // The least time between two history samples.
    static constexpr std::chrono::milliseconds kMinSamplingTime{5000};

    explicit TRealTimeStatus(const RealTimeClock& clock = RealTimeClock::System());
    TRealTimeStatus(const TRealTimeStatus&) = delete;
    TRealTimeStatus& operator=(const TRealTimeStatus&) = delete;

    // Set once by the owner after creation: loop devices, loops and zones keep a history,
    // the panel's own status does not.
    void SetHistoryLogActive(bool active);
    bool HistoryLogActive() const;

    // The newest status set; the empty set after creation or Clear.
    S_RTStsSet_Type Status() const;
    void SetStatus(S_RTStsSet_Type value);

    quint8 DirtyLevelValue() const;
    void SetDirtyLevelValue(quint8 value);

    // Empties the status and its history; the dirty level stays.
    void Clear();

    int StatusHistoryCount() const;
    // The history oldest first, copied under the lock so the caller may walk it at leisure.
    std::vector<StatusSample> StatusHistory() const;

    // The value of the first history sample whose predecessor is before t and which is not
    // before t itself; the empty set when t is outside the history.
    S_RTStsSet_Type GetStatusAtTime(const QDateTime& t) const;

private:
    const RealTimeClock& clock_;
    mutable std::mutex mutex_;
    LiveValue<S_RTStsSet_Type> status_;
    quint8 dirtyLevel_ = 0;
    bool historyLogActive_ = false;
};
