// The fairground's food stall by touch, from the menus to its end at each screen shape: a fling off to the side and a
// tap cost nothing, and ten flings at the cans end the game; left mid-play, nothing of it stays behind, and mashed,
// it makes nothing beyond its pools. Pictures before and during play when GILVO_PICTURES names a folder.

#include <gtest/gtest.h>

#include <vector>

#include "BexaBase/GameTemplates/SwipeToShoot/SwipeToShootGameHandler.h"
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeToShootObject.h"
#include "BexaBase/GameUtils/Counter.h"
#include "SizedPlaythrough.h"
#include "engine/scene/World.h"

namespace playtest {
namespace swipeshoottest {
namespace {

using BexaBase::GameTemplates::SwipeToShoot::SwipeToShoot_Object;
using BexaBase::GameTemplates::SwipeToShoot::SwipeToShootGameHandler;
using BexaBase::GameUtils::Counter;

constexpr const char* kStep = "Stall(Clone)";

class SwipeShootPlay : public SizedPlaythrough {
protected:
    static engine::Object& Step() { return *engine::World::Current().Find(kStep); }
    static int Flying() {
        int n = 0;
        for (auto* o : engine::World::Current().FindComponents<SwipeToShoot_Object>()) n += o->GetObject().ActiveSelf();
        return n;
    }
    /// Objects in the tree, hidden ones too.
    static int Objects(const engine::Object& o) {
        int n = 1;
        for (const engine::Object* child : o.GetTransform().ChildObjects()) n += Objects(*child);
        return n;
    }
    /// A quick fling from below the point up at it.
    void FlingAt(glm::vec3 at) {
        ASSERT_TRUE(Driver().Drag(playtrace::ScreenAt(at - glm::vec3(0, 3.5f, 0)), playtrace::ScreenAt(at), 0.15))
            << Output();
    }
};

TEST_P(SwipeShootPlay, TenFlingsAtTheCansEndTheGameAfterAMissAndATap) {
    ASSERT_TRUE(Driver().Open("SwipeShoot")) << Output();
    ASSERT_TRUE(Driver().Until("object", kStep)) << Output();
    Driver().Wait(1);
    Shot("swipe-start");
    Counter& counter = *Step().GetComponent<Counter>();
    // A fling away to the left flies off the stall and out of view, and counts nothing.
    size_t from = lines_.size();
    ASSERT_TRUE(Driver().Drag(playtrace::ScreenAt({-4, -3.8f, 0}), playtrace::ScreenAt({-7, -3.6f, 0}), 0.15))
        << Output();
    Driver().Wait(0.1);
    EXPECT_EQ(1, Flying());
    EXPECT_TRUE(Saw("sound whoosh", from)) << Output();
    Driver().Wait(1.5);
    EXPECT_EQ(0, Flying()) << "gone out of view, hidden";
    EXPECT_EQ(0, counter.currValue);
    // A tap far from where that fling ended answers with a tap and flings nothing.
    from = lines_.size();
    ASSERT_TRUE(Driver().Tap(playtrace::ScreenAt({5, -3.8f, 0}))) << Output();
    Driver().Wait(0.3);
    EXPECT_TRUE(Saw("sound tap", from)) << Output();
    EXPECT_EQ(0, Flying());
    EXPECT_EQ(0, counter.currValue);
    std::vector<glm::vec3> cans;
    for (engine::Object* can : Step().Find("Cans")->GetTransform().ChildObjects())
        cans.push_back(can->GetTransform().Position());
    ASSERT_EQ(12u, cans.size());
    for (size_t i = 0; counter.currValue < 10 && i < 30; ++i) {
        const int before = counter.currValue;
        from = lines_.size();
        FlingAt(cans[i % cans.size()]);
        Driver().Wait(0.7);
        EXPECT_GT(counter.currValue, before) << "a fling straight at a can hits it";
        EXPECT_TRUE(Saw("sound clang", from)) << Output();
        if (i == 1) Shot("swipe-play");
    }
    EXPECT_GE(counter.currValue, 10);
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(SwipeShootPlay, LeftMidPlayNothingStaysAndMashedItMakesNothingNew) {
    ASSERT_TRUE(Driver().Open("SwipeShoot")) << Output();
    ASSERT_TRUE(Driver().Until("object", kStep)) << Output();
    for (float x : {0.3f, 0.5f, 0.7f}) {
        ASSERT_TRUE(Driver().Drag(fmt::format("{},0.8", x), fmt::format("{},0.3", x + 0.05f), 0.15)) << Output();
        Driver().Wait(0.2);
    }
    EXPECT_GT(Flying(), 0);
    LeaveGame();
    EXPECT_TRUE(engine::World::Current().FindComponents<SwipeToShoot_Object>().empty());
    EXPECT_TRUE(engine::World::Current().FindComponents<SwipeToShootGameHandler>().empty());
    // Back in, the pool is all the food there is however long the monkey plays.
    ASSERT_TRUE(Driver().Open("SwipeShoot")) << Output();
    ASSERT_TRUE(Driver().Until("object", kStep)) << Output();
    const int start = Objects(Step());
    EXPECT_EQ(12u, Step().Find("Shooter")->GetComponent<SwipeToShootGameHandler>()->Pool().size());
    for (int s = 0; s < 60 && engine::World::Current().Find(kStep); ++s) {
        Driver().Monkey(1, true);
        if (engine::World::Current().Find(kStep)) {
            EXPECT_LE(Objects(Step()), start);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SwipeShootPlay, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace swipeshoottest
}  // namespace playtest
