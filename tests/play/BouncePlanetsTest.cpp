// The dinner table by touch, from the menus to the end: a touch on the tablecloth counts for nothing, then the
// meatballs and peas are flung about until fifteen touches end the game; leaving in the middle takes them all
// along. Pictures before and during play at each size when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "BexaBase/GameTemplates/DragAndBounce/DragAndBounceObject.h"
#include "BexaBase/GameUtils/Counter.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace playtest {
namespace bounceplanetstest {
namespace {

using BexaBase::GameTemplates::DragAndBounce::DragAndBounceObject;

class BouncePlanets : public SizedPlaythrough {
protected:
    static std::vector<DragAndBounceObject*> Characters() {
        return engine::World::Current().FindComponents<DragAndBounceObject>();
    }
    static BexaBase::GameUtils::Counter* Touches() {
        return engine::World::Current().FindComponent<BexaBase::GameUtils::Counter>();
    }
    static glm::vec2 Fraction(glm::vec3 world) {
        const glm::vec2 s = engine::Camera::Main()->WorldToScreen(world);
        return {s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height()};
    }
    static std::string Point(glm::vec2 f) { return fmt::format("{:.4f},{:.4f}", f.x, f.y); }
    /// A character clear of the corner buttons.
    static DragAndBounceObject* Reachable(size_t turn) {
        const auto all = Characters();
        for (size_t i = 0; i < all.size(); ++i) {
            auto* c = all[(i + turn) % all.size()];
            const glm::vec2 f = Fraction(c->GetTransform().Position());
            if (f.x > 0.12f && f.x < 0.88f && f.y > 0.2f && f.y < 0.9f) return c;
        }
        return nullptr;
    }
};

TEST_P(BouncePlanets, FlingTheMeatballsAndPeasUntilTheGameEnds) {
    ASSERT_TRUE(Driver().Open("BouncePlanets")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Characters")) << Output();
    Driver().Wait(1);
    Shot("bounce-planets-start");
    ASSERT_EQ(5u, Characters().size());
    // The tablecloth in a corner where no character stands: nothing counts.
    ASSERT_TRUE(Driver().Tap("0.5,0.93")) << Output();
    Driver().Wait(0.3);
    ASSERT_NE(nullptr, Touches());
    EXPECT_EQ(0, Touches()->currValue);
    size_t turn = 0;
    for (double waited = 0; waited < 120 && !Saw("Sequence Over"); waited += 0.6) {
        auto* c = Reachable(turn++);
        if (!c) {
            Driver().Wait(0.3);
            continue;
        }
        const glm::vec2 from = Fraction(c->GetTransform().Position());
        // Fling it towards the middle, hard; every other touch is a plain tap.
        const glm::vec2 to = turn % 2 ? glm::mix(from, glm::vec2(0.5f), 0.8f) : from;
        ASSERT_TRUE(Driver().Press(Point(from))) << Output();
        if (turn % 2) {
            ASSERT_TRUE(Driver().Move(Point(to), 0.15)) << Output();
        }
        ASSERT_TRUE(Driver().Release()) << Output();
        if (turn == 6) Shot("bounce-planets-play");
        Driver().Wait(0.3);
    }
    EXPECT_TRUE(Saw("Sequence Over") || Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_TRUE(Saw("sound tap")) << "no hard hit in the whole game";
}

TEST_P(BouncePlanets, LeavingInTheMiddleTakesEveryCharacterAlong) {
    ASSERT_TRUE(Driver().Open("BouncePlanets")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Characters")) << Output();
    Driver().Wait(1);
    ASSERT_FALSE(Characters().empty());
    LeaveGame();
    EXPECT_TRUE(Characters().empty());
    EXPECT_EQ(nullptr, engine::World::Current().Find("Walls Parent"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BouncePlanets, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace bounceplanetstest
}  // namespace playtest
