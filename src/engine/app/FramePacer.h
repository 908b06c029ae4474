#pragma once
// When the real loop starts its next frame: at the display's refresh under the target rate where the swap waits for
// it, and at 60 a second where the display reports no refresh or its swap returns at once.

namespace engine {

class FramePacer {
public:
    /// The rate where nothing else sets one: no refresh reported, or a swap that does not wait for it.
    static constexpr double kFallbackRate = 60;

    /// `refreshRate` is the display's, 0 when it reports none; `swapMayWait` whether the swap was set to follow it.
    FramePacer(double refreshRate, bool swapMayWait);

    /// The frames a second aimed for under a target rate (0 or less: no target of its own).
    double Rate(int targetRate) const;
    /// Told when a frame began and ended (seconds on one steady clock) and whether it swapped a picture onto the
    /// screen; gives the seconds to wait before the next one begins.
    double After(double began, double ended, bool swapped, int targetRate);
    /// False once swaps have been seen to return at once, so the loop keeps its own time.
    bool SwapWaits() const { return swapWaits_; }

private:
    double refresh_;
    bool swapWaits_;
    bool lastSwapped_ = false;  // the previous frame swapped, and the loop did not wait after it
    int quickSwaps_ = 0;        // swaps in a row that came back well before a refresh could have passed
    double next_ = -1;          // when the next frame is due; -1 before the first
};

}  // namespace engine
