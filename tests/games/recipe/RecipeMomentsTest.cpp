// When the recipe's timed moments fire: once per pass at their frame, late rather than never when an update jumps
// over a moment and the end of its pass, and never for a clip of no frames.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/recipe/RecipeStateBehaviours.h"

namespace {

/// Feeds normalised times to one moment and lists the times at which it fired (twice in one update shows twice).
std::vector<float> Fired(float moment, int lastPass, const std::vector<float>& times) {
    std::vector<float> fired;
    int count = 0;
    for (float t : times)
        for (int n = recipe::DueMoments(t, moment, count, lastPass); n > 0; --n) fired.push_back(t);
    return fired;
}

TEST(RecipeMoments, FireOncePerPassAndLateRatherThanNever) {
    constexpr int kEveryPass = -1, kFirstPass = 0;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float moment;
        int lastPass;
        std::vector<float> times, fired;
    };
    const std::vector<Case> cases = {
        {"frame 15 of 30 in a looping state",
         0.5f,
         kEveryPass,
         {0.2f, 0.5f, 0.9f, 1.4f, 1.5f, 2.49f, 2.5f, 2.6f},
         {0.5f, 1.5f, 2.5f}},
        {"a jump over the moment and the end of its pass fires late, then the next pass is in step",
         0.5f,
         kEveryPass,
         {0.4f, 1.2f, 1.4f, 1.6f, 2.7f},
         {1.2f, 1.6f, 2.7f}},
        {"a jump over two passes fires the missed moment once", 0.5f, kEveryPass, {0.1f, 2.2f, 2.6f}, {2.2f, 2.6f}},
        {"a jump that lands past this pass's moment too fires once for both",
         0.5f,
         kEveryPass,
         {0.1f, 1.7f, 1.9f, 2.6f},
         {1.7f, 2.6f}},
        {"a first-pass moment jumped over with the end of the pass still fires, once",
         0.95f,
         kFirstPass,
         {0.9f, 1.3f, 1.96f, 2.5f},
         {1.3f}},
        {"the last frame of a pass fires as the pass ends", 1.f, kFirstPass, {0.98f, 1.01f, 1.5f}, {1.01f}},
        {"a clip of no frames never fires", inf, kEveryPass, {0.f, 0.5f, 1.5f, 3.f}, {}},
        {"nor does frame 0 of no frames", std::nanf(""), kFirstPass, {0.f, 2.f}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fired, Fired(c.moment, c.lastPass, c.times)) << c.what;
}

TEST(RecipeMoments, AnEntryDoneForThisVisitStaysDone) {
    int count = 1;
    EXPECT_EQ(0, recipe::DueMoments(0.9f, 0.5f, count, 0));
    EXPECT_EQ(0, recipe::DueMoments(5.f, 0.5f, count, 0));
    EXPECT_EQ(1, count);
}

}  // namespace
