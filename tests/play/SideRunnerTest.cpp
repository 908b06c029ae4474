// The side runner by touch, from the menus to the finish: a tap leaps nothing and the farmer stops at the first gate
// with a knock, a swipe up leaps it, and then each gate and bale is leapt and each washing line slid under as it
// comes, running through a puddle on the way, until the banner ends the run with a dance. Leaving mid-run leaves
// nothing behind and no sound. Pictures before and during play when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/scene/World.h"
#include "games/side_runner/PlayerInput.h"

namespace playtest {
namespace siderunnertest {
namespace {

const std::vector<std::string> kGameObjects{"Runner", "Obstacles", "Crops", "Finish Line", "Hint Hand"};

class SideRunnerPlay : public SizedPlaythrough {
protected:
    static engine::Object& Get(const std::string& path) {
        engine::Object* o = engine::World::Current().Find("SideRunner/" + path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    static float Runner() { return Get("Runner").GetTransform().Position().z; }
    void SwipeUp() { ASSERT_TRUE(Driver().Drag("0.7,0.7", "0.7,0.3", 0.1)) << Output(); }
    void SwipeDown() { ASSERT_TRUE(Driver().Drag("0.7,0.3", "0.7,0.7", 0.1)) << Output(); }
};

TEST_P(SideRunnerPlay, LeapTheGatesAndBalesAndSlideUnderTheLinesToTheFinish) {
    ASSERT_TRUE(Driver().Open("SideRunner")) << Output();
    Shot("side-runner-start");
    ASSERT_TRUE(Driver().Tap("0.6,0.5")) << Output();  // a tap: no leap
    Driver().Wait(4);
    const float gate = Get("Obstacles").GetTransform().ChildObjects()[0]->GetTransform().Position().z;
    EXPECT_LT(Runner(), gate - 0.5f) << "stopped at the first gate";
    EXPECT_TRUE(Saw("] sound bump")) << Output();
    EXPECT_FALSE(Saw("] sound jump")) << Output();

    // Every obstacle as it comes: a leap some way before a gate or a bale, a slide just before a line. The puddles
    // are run through.
    struct Ahead {
        float z;
        bool slide;
    };
    std::vector<Ahead> ahead;
    for (const engine::Object* o : Get("Obstacles").GetTransform().ChildObjects()) {
        const std::string name = o->Name();
        if (name.find("Puddle") != std::string::npos) continue;
        ahead.push_back({o->GetTransform().Position().z, name.find("Washing") != std::string::npos});
    }
    size_t next = 0;
    for (double t = 0; t < 60 && next < ahead.size(); t += 1.0 / 30) {
        const float gap = ahead[next].z - Runner();
        if (ahead[next].slide ? gap < 3.2f : gap < 3.6f) {
            if (ahead[next].slide)
                SwipeDown();
            else
                SwipeUp();
            if (next == 1) {  // up over the bale
                Driver().Wait(0.3);
                Shot("side-runner-leaping");
            }
            ++next;
        } else {
            Driver().Wait(1.0 / 30);
        }
    }
    EXPECT_EQ(ahead.size(), next);
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    for (const char* sound : {"jump", "slide", "splash", "pick"})
        EXPECT_TRUE(Saw(std::string("] sound ") + sound)) << sound;
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(SideRunnerPlay, LeavingMidRunLeavesNothingBehind) {
    ASSERT_TRUE(Driver().Open("SideRunner")) << Output();
    Driver().Wait(1);
    SwipeUp();
    LeaveGame();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SideRunnerPlay, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace siderunnertest
}  // namespace playtest
