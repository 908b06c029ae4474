#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {
namespace {

// A swap that follows the refresh takes up the rest of a refresh when frames follow one another unpaced; one that
// comes back in under half of it, this many times in a row, does not wait.
constexpr double kQuickSwapShare = 0.5;
constexpr int kQuickSwapsToDecide = 4;

}  // namespace

FramePacer::FramePacer(double refreshRate, bool swapMayWait)
    : refresh_(refreshRate > 0 ? refreshRate : 0), swapWaits_(swapMayWait && refreshRate > 0) {}

double FramePacer::Rate(int targetRate) const {
    const double display = swapWaits_ ? refresh_ : kFallbackRate;
    return targetRate > 0 ? std::min(double(targetRate), display) : display;
}

double FramePacer::After(double began, double ended, bool swapped, int targetRate) {
    // Only a swap right after another, with no wait of ours between them, says whether the swap waits.
    if (swapWaits_ && swapped && lastSwapped_) {
        quickSwaps_ = ended - began < kQuickSwapShare / refresh_ ? quickSwaps_ + 1 : 0;
        if (quickSwaps_ >= kQuickSwapsToDecide) swapWaits_ = false;
    }
    const double period = 1 / Rate(targetRate);
    // The swap has paced this frame to the refresh, which the target does not ask to slow down.
    if (swapped && swapWaits_ && Rate(targetRate) >= refresh_) {
        lastSwapped_ = true;
        next_ = ended;
        return 0;
    }
    lastSwapped_ = false;
    // Due one period after the last was due, so the rate does not drift; far behind, the count starts again.
    next_ = next_ < 0 ? began + period : next_ + period;
    if (next_ < ended - period) next_ = ended;
    return std::max(0.0, next_ - ended);
}

}  // namespace engine
