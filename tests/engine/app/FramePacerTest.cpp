// The real loop's pace: the display's refresh where the swap waits for it, 60 a second otherwise, under the target.

#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"

namespace enginetest {
namespace framepacertest {
namespace {

using engine::FramePacer;

struct Loop {
    FramePacer pacer;
    double now = 100;

    /// Runs frames that each cost `work` seconds (and the rest of a refresh in the swap, when `swapWait` is set)
    /// for `seconds` of clock time; returns how many began.
    int Run(double seconds, double work, bool swapped, int target, double swapWait = 0) {
        int frames = 0;
        for (const double end = now + seconds; now < end; ++frames) {
            const double began = now;
            now += work + swapWait;
            now += pacer.After(began, now, swapped, target);
        }
        return frames;
    }
};

TEST(FramePacer, AimsForTheRefreshWhereTheSwapWaitsAnd60ElsewhereUnderTheTarget) {
    struct Case {
        double refresh;
        bool swapMayWait;
        int target;
        double rate;
    } cases[] = {
        {0, true, 300, 60},                            // no refresh reported: 60, not the target's 300
        {0, false, 0, 60},                             // no target either
        {0, true, 30, 30},                             // a target below 60 still counts
        {144, true, 300, 144},                         // the display's own refresh
        {144, true, 100, 100}, {144, false, 300, 60},  // the swap was not set to wait
    };
    for (const auto& c : cases) {
        FramePacer pacer(c.refresh, c.swapMayWait);
        EXPECT_DOUBLE_EQ(pacer.Rate(c.target), c.rate) << c.refresh << " Hz, target " << c.target;
    }
}

TEST(FramePacer, KeepsItsOwnTimeWithoutDriftWhenNothingElsePacesIt) {
    // Cheap frames, drawn or left undrawn, with a target of 300 and no refresh: 60 a second, over a long run too.
    for (const bool swapped : {true, false}) {
        Loop loop{FramePacer(0, true)};
        EXPECT_NEAR(loop.Run(10, 0.001, swapped, 300), 600, 1) << swapped;
    }
    // A frame that takes far longer than a period is followed at once, and the pace then holds again.
    Loop loop{FramePacer(0, true)};
    loop.Run(1, 0.001, true, 300);
    const double before = loop.now;
    loop.now += 2;
    EXPECT_DOUBLE_EQ(loop.pacer.After(before, loop.now, true, 300), 0);
    EXPECT_NEAR(loop.Run(1, 0.001, true, 300), 60, 1);
}

TEST(FramePacer, LeavesAWaitingSwapToPaceAndStillWaitsForFramesItDidNotSwap) {
    Loop loop{FramePacer(144, true)};
    // The swap takes up the rest of each refresh: the pacer adds nothing.
    const double refresh = 1.0 / 144;
    EXPECT_NEAR(loop.Run(1, 0.002, true, 300, refresh - 0.002), 144, 1);
    EXPECT_TRUE(loop.pacer.SwapWaits());
    // Nothing drawn, so no swap: the pacer keeps the refresh's time itself.
    EXPECT_NEAR(loop.Run(1, 0.0005, false, 300), 144, 1);
}

TEST(FramePacer, FallsBackTo60WhenASwapThatShouldWaitReturnsAtOnce) {
    // A display that reports 144 Hz, but whose swap comes straight back (no display behind it, or no vsync).
    Loop loop{FramePacer(144, true)};
    const int first = loop.Run(1, 0.001, true, 300);
    EXPECT_FALSE(loop.pacer.SwapWaits());
    EXPECT_DOUBLE_EQ(loop.pacer.Rate(300), 60);
    EXPECT_LE(first, 60 + 5);  // only the few frames it took to tell ran unpaced
    EXPECT_NEAR(loop.Run(5, 0.001, true, 300), 300, 1);
}

}  // namespace
}  // namespace framepacertest
}  // namespace enginetest
