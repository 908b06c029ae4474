#pragma once
// Where a full-screen ad viewer's one ad stands.

#include <string_view>

namespace Quibbo {

enum class AdLoadState { None = 0, Loading = 1, Loaded = 2, Failed = 3, Showing = 4 };

constexpr std::string_view AdLoadStateName(AdLoadState state) {
    constexpr std::string_view names[] = {"None", "Loading", "Loaded", "Failed", "Showing"};
    return names[int(state)];
}

/// The back-off after consecutive failures: `base` for the first five, then ten seconds more for each further one,
/// and after the twentieth a negative delay, which the viewers take as "no more automatic retries".
struct AdRetryBackOff {
    static constexpr int kFailuresAtBaseDelay = 5;
    static constexpr int kLastRetriedFailure = 20;
    static constexpr float kStep = 10;
    static constexpr float kNever = -999;

    /// The delay after the `failures`-th consecutive failure (counted already).
    static constexpr float Delay(int failures, float base) {
        if (failures <= kFailuresAtBaseDelay) return base;
        if (failures > kLastRetriedFailure) return kNever;
        return base + float(failures - kFailuresAtBaseDelay) * kStep;
    }
};

}  // namespace Quibbo
