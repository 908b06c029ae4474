/*
 * Counts frame times in bins whose edges grow by a fixed ratio, so relative precision is the same
 * for short and long frames. Add also keeps the smallest and largest times. Percentile returns
 * these for the end ranks and clamps its estimate between them.
 */
#include "play/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace play {
namespace {

constexpr double kLowestMs = 0.01;
constexpr double kHighestMs = 60000;
constexpr double kRatio = 1.005;
const double kLogRatio = std::log(kRatio);
const size_t kBins = size_t(std::ceil(std::log(kHighestMs / kLowestMs) / kLogRatio)) + 1;

size_t BinOf(double ms) {
    if (ms <= kLowestMs) return 0;
    return std::min(kBins - 1, size_t(std::log(ms / kLowestMs) / kLogRatio));
}

}  // namespace

FrameTimes::FrameTimes() : bins_(kBins, 0) {}

void FrameTimes::Add(double ms) {
    ms = std::max(ms, 0.0);
    min_ = count_ == 0 ? ms : std::min(min_, ms);
    max_ = std::max(max_, ms);
    ++count_;
    ++bins_[BinOf(ms)];
}

double FrameTimes::Percentile(double p) const {
    if (count_ == 0) return 0;
    const uint64_t rank = std::min(count_ - 1, uint64_t(p * double(count_ - 1) + 0.5));
    if (rank == 0) return min_;  // the ends are known exactly
    if (rank == count_ - 1) return max_;
    uint64_t seen = 0;
    for (size_t b = 0; b < bins_.size(); ++b) {
        seen += bins_[b];
        // Ranks count from zero, so the frame lies in the first bin whose running total exceeds
        // the rank: with totals 2 then 5, rank 2 is in the second.
        if (seen <= rank) continue;
        // The middle of the bin on its log scale, never past what was seen.
        const double middle = kLowestMs * std::pow(kRatio, double(b) + 0.5);
        return std::clamp(middle, min_, max_);
    }
    return max_;
}

}  // namespace play
