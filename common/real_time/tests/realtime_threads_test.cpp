// The polling thread writes the live holders while the GUI thread reads them and walks their
// histories; ThreadSanitizer checks that every access is under the holder's lock.
#include "common/real_time/real_time_analog_channel.h"
#include "common/real_time/real_time_log.h"
#include "common/real_time/real_time_status.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {
// Enough writes that the reading loop runs many rounds alongside the polling thread.
constexpr quint32 kWrites = 20'000;
}

TEST(RealTimeThreads, StatusReadWhileThePollingThreadWrites)
{
    TRealTimeStatus status;
    status.SetHistoryLogActive(true);
    std::atomic<bool> done{false};

    std::thread polling([&] {
        // Values start at 1 and rise by one, so every status read must be at least the previous
        // read, which everIncreasing tracks.
        for (quint32 i = 1; i <= kWrites; ++i) {
            status.SetStatus(S_RTStsSet_Type(i));
            status.SetDirtyLevelValue(static_cast<quint8>(i));
        }
        done = true;
    });

    quint32 lastSeen = 0;
    bool everIncreasing = true;
    while (!done) {
        const quint32 seen = status.Status().Bits();
        everIncreasing = everIncreasing && seen >= lastSeen;
        lastSeen = seen;
        const auto history = status.StatusHistory();
        if (!history.empty()) {
            // The lookup runs on times from a copy taken moments earlier that may already be
            // stale. Only the absence of a race is checked here, not the returned value.
            status.GetStatusAtTime(history.front().time.addMSecs(1));
        }
        (void)status.StatusHistoryCount();
        (void)status.DirtyLevelValue();
    }
    polling.join();

    EXPECT_TRUE(everIncreasing);
    EXPECT_EQ(status.Status().Bits(), kWrites) << "the newest reading is always the current status";
    EXPECT_GE(status.StatusHistoryCount(), 1);
}

TEST(RealTimeThreads, AnalogChannelReadAndClearedWhileThePollingThreadWrites)
{
    TRealTimeAnalogChannel channel;
    channel.SetHistoryLogActive(true);
    std::atomic<bool> done{false};

    std::thread polling([&] {
        for (quint32 i = 0; i < kWrites; ++i) {
            channel.SetAnalogValue(static_cast<quint8>(i));
            channel.SetActive(i % 2 == 0);
        }
        done = true;
    });

    std::size_t walked = 0;
    for (int round = 0; !done; ++round) {
        (void)channel.AnalogValue();
        (void)channel.Active();
        walked += channel.ValuesHistory().size() + channel.ActiveHistory().size();
        // Every 64th round the reading side clears the channel while the polling thread keeps
        // writing, so Clear runs against concurrent appends.
        if (round % 64 == 63) {
            channel.Clear();
        }
    }
    polling.join();

    EXPECT_GT(walked, 0u);
    // However writes and clears interleave, the active history never grows past the ring's
    // capacity.
    EXPECT_LE(channel.ActiveHistory().size(), HistoryRing<bool>::kCapacity);
}

TEST(RealTimeThreads, LogCopiedWhileThePollingThreadInsertsPages)
{
    TRealTimelog log;
    std::atomic<bool> done{false};
    constexpr int kPages = 500;
    constexpr int kRecordsPerPage = 8;

    std::thread polling([&] {
        for (int page = 0; page < kPages; ++page) {
            for (int record = 0; record < kRecordsPerPage; ++record) {
                // Every entry carries 16 bytes, so each exported copy must have exactly 16
                // whatever the interleaving.
                log.Insert(0, std::make_unique<TLogEntry>(QString(), nullptr, 0, QByteArray(16, static_cast<char>(page))));
            }
        }
        done = true;
    });

    while (!done) {
        const auto copies = log.ExportLog();
        for (std::size_t i = 0; i < copies.size(); ++i) {
            ASSERT_EQ(copies[i]->RawData().size(), 16);
        }
        if (log.Count() > 0) {
            (void)log.GetItem(0);
        }
    }
    polling.join();
    // Reading never removes entries, so all 500 pages of 8 records remain: 4000 entries.
    EXPECT_EQ(log.Count(), kPages * kRecordsPerPage);
}
