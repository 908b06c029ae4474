// The driver's frame times: percentiles from a fixed-size histogram agree with sorting every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "play/FrameTimes.h"

namespace playtest {
namespace frametimestest {
namespace {

double Exact(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

TEST(FrameTimes, PercentilesMatchTheSortedFramesWithinABin) {
    play::FrameTimes empty;
    EXPECT_EQ(0, empty.Percentile(0.5));
    EXPECT_EQ(0, empty.Max());

    std::mt19937 random(5);
    std::lognormal_distribution<double> frame(2.5, 0.6);  // mostly around 12 ms, with a long tail
    std::vector<double> all;
    play::FrameTimes times;
    for (int i = 0; i < 200000; ++i) {
        const double ms = frame(random);
        all.push_back(ms);
        times.Add(ms);
    }
    times.Add(900);  // one frame that stalled
    all.push_back(900);
    EXPECT_EQ(all.size(), times.Count());
    EXPECT_EQ(900, times.Max());
    for (double p : {0.0, 0.5, 0.9, 0.99, 1.0}) {
        const double exact = Exact(all, p);
        EXPECT_NEAR(exact, times.Percentile(p), exact * 0.005) << p;
    }

    play::FrameTimes one;
    one.Add(16.7);
    EXPECT_EQ(16.7, one.Percentile(0.99));  // never past what was seen
    one.Add(0);
    EXPECT_EQ(0, one.Percentile(0));
}

}  // namespace
}  // namespace frametimestest
}  // namespace playtest
