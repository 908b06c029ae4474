// The juice bar by touch, from the menus to the end: a swipe across empty air first slices nothing, then swipes
// through the flying fruit slice them until the counter ends the game; leaving in the middle takes every fruit and
// half along. Pictures before and during play at each size when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "BexaBase/GameTemplates/FruitSlicing/FNFruit.h"
#include "SizedPlaythrough.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace playtest {
namespace fruitslicetest {
namespace {

using BexaBase::GameTemplates::FruitSlicing::FNFruit;

class FruitSlice : public SizedPlaythrough {
protected:
    static std::vector<FNFruit*> Fruit() { return engine::World::Current().FindComponents<FNFruit>(); }
    static glm::vec2 Fraction(glm::vec3 world) {
        const glm::vec2 s = engine::Camera::Main()->WorldToScreen(world);
        return {s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height()};
    }
    static std::string Point(glm::vec2 f) { return fmt::format("{:.4f},{:.4f}", f.x, f.y); }
    /// A fruit high enough on the screen to swipe through, where it will be a moment from now.
    static bool Target(glm::vec2& at) {
        for (auto* f : Fruit()) {
            glm::vec3 p = f->GetTransform().Position();
            if (auto* rb = f->GetObject().GetComponent<engine::physics2d::Rigidbody2D>())
                p += glm::vec3(rb->Velocity(), 0) * 0.1f;
            const glm::vec2 s = Fraction(p);
            if (s.x > 0.2f && s.x < 0.8f && s.y > 0.25f && s.y < 0.75f) {
                at = s;
                return true;
            }
        }
        return false;
    }
    /// Presses beside the point, then swipes across it.
    void SwipeThrough(glm::vec2 at) {
        const float dx = 0.12f * engine::Screen::Height() / engine::Screen::Width();
        ASSERT_TRUE(Driver().Press(Point({at.x - dx, at.y}))) << Output();
        ASSERT_TRUE(Driver().Move(Point({at.x + dx, at.y}), 0.1)) << Output();
        ASSERT_TRUE(Driver().Release()) << Output();
    }
};

TEST_P(FruitSlice, SwipeTheFlyingFruitUntilTheGameEnds) {
    ASSERT_TRUE(Driver().Open("FruitSlice")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Blade")) << Output();
    Driver().Wait(0.3);
    Shot("fruit-slice-start");
    // A swipe along the top of the wall, where no fruit flies: nothing is cut.
    ASSERT_TRUE(Driver().Press("0.3,0.2")) << Output();
    ASSERT_TRUE(Driver().Move("0.7,0.2", 0.3)) << Output();
    ASSERT_TRUE(Driver().Release()) << Output();
    int swipes = 0;
    bool shot = false;
    for (double waited = 0; waited < 120 && !Saw("Sequence Over"); waited += 1.0 / 60) {
        glm::vec2 at;
        if (!Target(at)) {
            Driver().Frames(1);
            continue;
        }
        if (++swipes == 4 && !shot) {
            Shot("fruit-slice-play");
            shot = true;
        }
        SwipeThrough(at);
        waited += 0.2;
    }
    EXPECT_TRUE(Saw("Sequence Over") || Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_GE(swipes, 10);
    EXPECT_TRUE(Fruit().empty());
}

TEST_P(FruitSlice, LeavingInTheMiddleTakesEveryFruitAlong) {
    ASSERT_TRUE(Driver().Open("FruitSlice")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Blade")) << Output();
    Driver().Wait(3);
    ASSERT_FALSE(Fruit().empty());
    LeaveGame();
    EXPECT_TRUE(Fruit().empty());
    EXPECT_EQ(nullptr, engine::World::Current().Find("Blade"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FruitSlice, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace fruitslicetest
}  // namespace playtest
