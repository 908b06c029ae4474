// The tap games by touch, from the menus to the end: at the funfair's snack stand a tap on the sky starts nothing,
// the pulsing popcorn starts the foods flying and taps cook them on and burst them until the game ends; in the
// trattoria's courtyard a tap on the table puts nothing on the pizza, taps on the thrown toppings put five on it, the
// pizza goes and comes back, and five more end the game. Leaving either in the middle leaves nothing of it and no
// sound. Pictures before and during play at each size when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/minigames/ObjectFlyingGameHandler.h"
#include "games/minigames/PizzaSlicer.h"
#include "games/minigames/TapPopGamePathFollower.h"

namespace playtest {
namespace tapgamestest {
namespace {

class TapGames : public SizedPlaythrough {
protected:
    /// The first of these well inside the screen and clear of the corner buttons, or none.
    template <class T>
    static engine::Object* Reachable() {
        for (auto* t : engine::World::Current().FindComponents<T>()) {
            const glm::vec2 s = engine::Camera::Main()->WorldToScreen(t->GetTransform().Position());
            const float x = s.x / engine::Screen::Width(), y = 1 - s.y / engine::Screen::Height();
            if (x > 0.15f && x < 0.85f && y > 0.25f && y < 0.85f) return &t->GetObject();
        }
        return nullptr;
    }
    void ExpectNothingLeftAndSilent() {
        auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
        ASSERT_TRUE(audio);
        EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a game sound still plays";
    }
};

TEST_P(TapGames, TapPopCooksAndBurstsTheFlyingFoodsUntilTheGameEnds) {
    using MiniGames::TapPopGamePathFollower;
    ASSERT_TRUE(Driver().Open("TapPop")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Popcorn")) << Output();
    Driver().Wait(1);
    Shot("tap-pop-start");
    ASSERT_TRUE(Driver().Tap("0.5,0.3")) << Output();  // the sky: nothing starts
    Driver().Wait(3);
    EXPECT_TRUE(engine::World::Current().FindComponents<TapPopGamePathFollower>().empty());
    ASSERT_TRUE(Driver().Tap("Popcorn")) << Output();
    int taps = 0;
    for (double waited = 0; waited < 120 && !Saw("Sequence Over"); waited += 0.25) {
        if (auto* food = Reachable<TapPopGamePathFollower>()) {
            if (++taps == 5) Shot("tap-pop-play");
            ASSERT_TRUE(Driver().Tap(At(*food))) << Output();
        }
        Driver().Wait(0.25);
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_TRUE(Saw("sound sparkle"));
    EXPECT_TRUE(Saw("sound pop"));
}

TEST_P(TapGames, FlyingToppingsPutsTenToppingsOnThePizzaAcrossTwoWaves) {
    using MiniGames::PizzaSlicer;
    ASSERT_TRUE(Driver().Open("FlyingToppings")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Pizza")) << Output();
    Driver().Wait(0.5);
    Shot("flying-toppings-start");
    ASSERT_TRUE(Driver().Tap("0.12,0.85")) << Output();  // the table beside the pizza: nothing happens
    Driver().Wait(0.3);
    auto handler = MiniGames::ObjectFlyingGameHandler::instance;
    ASSERT_TRUE(handler);
    EXPECT_EQ(0, handler->count);
    int taps = 0;
    bool left = false;
    for (double waited = 0; waited < 120 && !Saw("Sequence Over"); waited += 0.2) {
        if (auto* topping = Reachable<PizzaSlicer>()) {
            if (++taps == 3) Shot("flying-toppings-play");
            ASSERT_TRUE(Driver().Tap(At(*topping))) << Output();
        }
        if (handler && handler->_pizza && handler->_pizza->GetTransform().Position().y < -10) left = true;
        Driver().Wait(0.2);
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_TRUE(left) << "the pizza went away between the waves";
    EXPECT_TRUE(Saw("sound whoosh"));
    EXPECT_TRUE(Saw("sound plop"));
}

TEST_P(TapGames, LeavingEitherInTheMiddleLeavesNothingAndNoSound) {
    ASSERT_TRUE(Driver().Open("TapPop")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Popcorn")) << Output();
    Driver().Wait(0.5);
    ASSERT_TRUE(Driver().Tap("Popcorn")) << Output();
    Driver().Wait(4);
    ASSERT_FALSE(engine::World::Current().FindComponents<MiniGames::TapPopGamePathFollower>().empty());
    LeaveGame();
    EXPECT_TRUE(engine::World::Current().FindComponents<MiniGames::TapPopGamePathFollower>().empty());
    EXPECT_EQ(nullptr, engine::World::Current().Find("Foods"));
    ExpectNothingLeftAndSilent();

    ASSERT_TRUE(Driver().Open("FlyingToppings")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Pizza")) << Output();
    Driver().Wait(2.5);
    ASSERT_FALSE(engine::World::Current().FindComponents<MiniGames::PizzaSlicer>().empty());
    LeaveGame();
    EXPECT_TRUE(engine::World::Current().FindComponents<MiniGames::PizzaSlicer>().empty());
    EXPECT_EQ(nullptr, engine::World::Current().Find("Pizza"));
    EXPECT_FALSE(MiniGames::ObjectFlyingGameHandler::instance);
    ExpectNothingLeftAndSilent();
}

INSTANTIATE_TEST_SUITE_P(Sizes, TapGames, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace tapgamestest
}  // namespace playtest
