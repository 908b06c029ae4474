#pragma once
// Frame times of a run in a fixed-size histogram: a run of hours holds as much as a run of seconds.

#include <cstdint>
#include <vector>

namespace play {

/// Bins a quarter of a percent wide on a log scale, from 10 microseconds to a minute; the largest time is exact.
class FrameTimes {
public:
    FrameTimes();
    void Add(double ms);
    /// The time of the frame at rank p * (count - 1), rounded, in sorted order, to within the width of a bin; 0 when
    /// there is none.
    double Percentile(double p) const;
    double Max() const { return max_; }
    uint64_t Count() const { return count_; }

private:
    std::vector<uint32_t> bins_;
    uint64_t count_ = 0;
    double max_ = 0;
    double min_ = 0;
};

}  // namespace play
