#pragma once
// The time-stamped history of one live value, kept as a ring of the newest samples: a day of
// monitoring must not eat memory, so past kCapacity samples the oldest one is overwritten.
// Nothing is allocated until the first sample arrives; the first allocation makes room for
// kFirstReservation samples so that a short session never reallocates.
#include <QDateTime>
#include <algorithm>
#include <cstddef>
#include <vector>

template <typename Value>
struct TimedSample {
    QDateTime time;
    Value value{};

    friend bool operator==(const TimedSample&, const TimedSample&) = default;
};

template <typename Value>
class HistoryRing
{
public:
    using Sample = TimedSample<Value>;
    static constexpr std::size_t kCapacity = 10000;
    static constexpr std::size_t kFirstReservation = 1000;

    bool IsEmpty() const { return samples_.empty(); }
    std::size_t Count() const { return samples_.size(); }
    std::size_t Capacity() const { return samples_.capacity(); }

    // Sample i counted from the oldest one.
    const Sample& At(std::size_t i) const { return samples_[(oldest_ + i) % samples_.size()]; }
    const Sample& Last() const { return At(samples_.size() - 1); }

    void Append(Sample sample)
    {
        if (samples_.size() < kCapacity) {
            if (samples_.size() == samples_.capacity() || samples_.capacity() < kFirstReservation) {
                samples_.reserve(std::min(kCapacity, std::max(kFirstReservation, 2 * samples_.capacity())));
            }
            samples_.push_back(std::move(sample));
            return;
        }
        samples_[oldest_] = std::move(sample);
        oldest_ = (oldest_ + 1) % kCapacity;
    }

    // Leaves exactly one sample; used by holders that keep no history, so no room is reserved.
    void ReplaceWith(Sample sample)
    {
        samples_.clear();
        oldest_ = 0;
        samples_.push_back(std::move(sample));
    }

    void Clear()
    {
        samples_.clear();
        oldest_ = 0;
    }

    // The samples oldest first, as a copy a reader on another thread may keep.
    std::vector<Sample> ToVector() const
    {
        std::vector<Sample> ordered;
        ordered.reserve(samples_.size());
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            ordered.push_back(At(i));
        }
        return ordered;
    }

private:
    std::vector<Sample> samples_;
    std::size_t oldest_ = 0;
};
