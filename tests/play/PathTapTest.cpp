// The treats at the sweet shop by touch, from the menus to the end: a tap on the empty wall first starts nothing, the
// pulsing lollipop starts the treats flying, and taps on the treats as they pass turn and burst them until the game
// ends; then none of them is left. Pictures before and during play at each size when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BexaBase/GameTemplates/PathTapping/TappingGamePathFollower.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace playtest {
namespace pathtaptest {
namespace {

using BexaBase::GameTemplates::PathTapping::TappingGamePathFollower;

class PathTap : public SizedPlaythrough {
protected:
    /// The treats out now.
    static std::vector<TappingGamePathFollower*> Treats() {
        return engine::World::Current().FindComponents<TappingGamePathFollower>();
    }
    /// A treat well inside the screen and clear of the corner buttons, or none.
    static TappingGamePathFollower* Reachable() {
        for (auto* t : Treats()) {
            const glm::vec2 s = engine::Camera::Main()->WorldToScreen(t->GetTransform().Position());
            const float x = s.x / engine::Screen::Width(), y = 1 - s.y / engine::Screen::Height();
            if (x > 0.15f && x < 0.85f && y > 0.25f && y < 0.85f) return t;
        }
        return nullptr;
    }
};

TEST_P(PathTap, TapTheTreatsAsTheyFlyUntilTheGameEnds) {
    ASSERT_TRUE(Driver().Open("PathTap")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Start Treat")) << Output();
    Driver().Wait(1);
    Shot("path-tap-start");
    ASSERT_TRUE(Driver().Tap("0.5,0.3")) << Output();  // the wall above the lollipop: nothing starts
    Driver().Wait(3);
    EXPECT_TRUE(Treats().empty());
    ASSERT_TRUE(Driver().Tap("Start Treat")) << Output();
    int taps = 0;
    bool shot = false;
    for (double waited = 0; waited < 90 && !Saw("Sequence Over"); waited += 0.25) {
        if (auto* treat = Reachable()) {
            if (++taps == 6 && !shot) {
                Shot("path-tap-play");
                shot = true;
            }
            ASSERT_TRUE(Driver().Tap(At(treat->GetObject()))) << Output();
        }
        Driver().Wait(0.25);
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_GE(taps, 20);
    EXPECT_TRUE(Treats().empty());  // the last ones stop with the game
}

TEST_P(PathTap, LeavingInTheMiddleTakesEveryTreatAlong) {
    ASSERT_TRUE(Driver().Open("PathTap")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Start Treat")) << Output();
    Driver().Wait(0.5);
    ASSERT_TRUE(Driver().Tap("Start Treat")) << Output();
    Driver().Wait(5);
    ASSERT_FALSE(Treats().empty());
    LeaveGame();
    EXPECT_TRUE(Treats().empty());
    EXPECT_EQ(nullptr, engine::World::Current().Find("Treats"));
    EXPECT_EQ(nullptr, engine::World::Current().Find("Burst"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PathTap, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace pathtaptest
}  // namespace playtest
