// Fishing from the jetty by touch, from the menus to its end, with taps on the open water and on a second fish while
// the line is out that cost nothing; pictures before and during play at 4:3 and 20:9 when GILVO_PICTURES names a
// folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "BexaBase/GameUtils/Counter.h"
#include "SizedPlaythrough.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace fishingtest {
namespace {

using BexaBase::GameUtils::Counter;

class Fishing : public SizedPlaythrough {
protected:
    /// The fish, taken while all are in the pond (a find sees only what is shown), and the bucket's.
    void TakeFish() {
        for (int n = 1; n <= 5; ++n) {
            engine::Object* fish = engine::World::Current().Find(fmt::format("Fish {}", n));
            ASSERT_TRUE(fish) << n;
            fish_.emplace_back(fish);
            engine::Object* root = &fish->GetTransform().Parent()->GetObject();
            for (engine::Object* o : root->GetTransform().ChildObjects())
                if (o->Name() == fmt::format("Bucket Fish {}", n)) bucket_.emplace_back(o);
        }
        ASSERT_EQ(5u, bucket_.size());
    }
    engine::Object& FishNumber(int n) { return *fish_[size_t(n - 1)]; }
    bool InBucket(int n) { return bucket_[size_t(n - 1)]->ActiveInHierarchy(); }

    std::vector<engine::Handle<engine::Object>> fish_, bucket_;
};

TEST_P(Fishing, FiveFishFromThePondIntoTheBucket) {
    ASSERT_TRUE(Driver().Open("Fishing")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Fish 5")) << Output();
    Driver().Wait(1);
    Shot("fishing-start");
    TakeFish();
    Counter* caught = FishNumber(1).GetTransform().Parent()->GetObject().GetComponent<Counter>();
    ASSERT_TRUE(caught);

    // The open water below the fish only plops.
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Tap(playtrace::ScreenAt({1.3f, -4.9f, 0}))) << Output();
    Driver().Wait(0.5);
    EXPECT_TRUE(Saw("sound plop", before)) << Output();
    EXPECT_EQ(0, caught->currValue);

    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(Driver().Tap(At(FishNumber(n)))) << Output();
        if (n == 1) {
            // A second fish tapped while the line is out for the first waits its turn.
            Driver().Wait(0.6);
            ASSERT_TRUE(Driver().Tap(At(FishNumber(2)))) << Output();
            Driver().Wait(0.3);
            Shot("fishing-play");
        }
        for (int i = 0; i < 100 && caught->currValue < n; ++i) Driver().Wait(0.1);
        ASSERT_EQ(n, caught->currValue) << "fish " << n << "\n" << Output();
        EXPECT_TRUE(InBucket(n));
        EXPECT_FALSE(FishNumber(n).ActiveSelf());
        if (n == 1) {
            EXPECT_TRUE(FishNumber(2).ActiveSelf() && !InBucket(2));
        }
        Driver().Wait(0.3);
    }
    Shot("fishing-end");
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Fishing, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace fishingtest
}  // namespace playtest
