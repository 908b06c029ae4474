// The arcade games by touch, from the menus to their end, each with a wrong move on the way that costs nothing, and
// each mashed by the monkey without making anything it does not pool; pictures of each before and during play at
// 16:9, 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "BexaBase/Core/SceneObjectPool.h"
#include "BexaBase/Core/StarProgressPanel.h"
#include "BexaBase/GameTemplates/BasketCatch/Basket.h"
#include "BexaBase/GameTemplates/BasketCatch/SimpleObjectSpawner.h"
#include "BexaBase/GameTemplates/BasketCatch/SimpleRigidBody.h"
#include "BexaBase/GameTemplates/DragAndBounce/DragAndBounceObject.h"
#include "BexaBase/GameTemplates/Driving/DSLManager.h"
#include "BexaBase/GameTemplates/Driving/InfiniteObjectSpawner.h"
#include "BexaBase/GameTemplates/Driving/InteractableObject.h"
#include "BexaBase/GameTemplates/FruitSlicing/FNFruit.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/StandardJumpPlatform.h"
#include "BexaBase/GameTemplates/PathTapping/TappingGamePathFollower.h"
#include "BexaBase/GameTemplates/Popping/PopMovingObject.h"
#include "BexaBase/GameTemplates/Racing/RacingCharacterController.h"
#include "BexaBase/GameTemplates/Racing/RacingObstacle.h"
#include "BexaBase/GameTemplates/Shooter/EnemyLogic.h"
#include "BexaBase/GameTemplates/TapDressUp/TapAndDressUpGameHandler.h"
#include "BexaBase/GameTemplates/TapInTime/TapInTimeMiniGame.h"
#include "BexaBase/GameTemplates/TapInTime/TapInTimePanel.h"
#include "BexaBase/GameTemplates/WhackAMole/Character.h"
#include "BexaBase/GameTemplates/WhackAMole/WhackAMoleManager.h"
#include "BexaBase/GameUtils/Counter.h"
#include "SizedPlaythrough.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "games/roam_around/InputHandler.h"
#include "games/side_runner/PlayerInput.h"

namespace playtest {
namespace arcadetest {
namespace {

using BexaBase::GameTemplates::BasketCatch::Basket;
using BexaBase::GameTemplates::BasketCatch::SimpleObjectSpawner;
using BexaBase::GameTemplates::BasketCatch::SimpleRigidBody;
using BexaBase::GameTemplates::DragAndBounce::DragAndBounceObject;
using BexaBase::GameTemplates::Driving::DSLManager;
using BexaBase::GameTemplates::Driving::InfiniteObjectSpawner;
using BexaBase::GameTemplates::Driving::InteractableObject;
using BexaBase::GameTemplates::FruitSlicing::FNFruit;
using BexaBase::GameTemplates::JumpOnPlatform::StandardJumpPlatform;
using BexaBase::GameTemplates::PathTapping::TappingGamePathFollower;
using BexaBase::GameTemplates::Popping::PopMovingObject;
using BexaBase::GameTemplates::Racing::RacingObstacle;
using BexaBase::GameTemplates::Shooter::EnemyLogic;
using BexaBase::GameTemplates::TapDressUp::TapAndDressUpGameHandler;
using BexaBase::GameTemplates::TapInTime::TapInTimeMiniGame;
using BexaBase::GameTemplates::TapInTime::TapInTimePanel;
using BexaBase::GameTemplates::WhackAMole::Character;
using BexaBase::GameUtils::Counter;

int CountObjects(const engine::Object& o) {
    int n = 1;
    for (const engine::Object* child : o.GetTransform().ChildObjects()) n += CountObjects(*child);
    return n;
}

class Arcade : public SizedPlaythrough {
protected:
    /// Every object of the game's scene and of the game scene it is loaded over; none while it is not loaded (the
    /// monkey may have wandered off to the menus).
    static std::optional<int> ObjectsOf(const std::string& game) {
        auto& world = engine::World::Current();
        if (!world.FindScene(game)) return std::nullopt;
        int n = 0;
        for (engine::Scene* scene : world.Scenes())
            if (scene->Name() == game || scene->Name() == "Scene4_GameScene")
                for (const auto& root : scene->Roots()) n += CountObjects(*root);
        return n;
    }
    /// The monkey on the game, a second at a time, until its game is done (confetti follows) or `seconds` run out:
    /// the most objects the world held meanwhile beyond the copies its pools made (`pooled`, none by default).
    int Mash(const std::string& game, double seconds, const std::function<int()>& pooled) {
        const size_t from = lines_.size();
        auto beyondPools = [&] { return ObjectsOf(game).value_or(0) - (pooled ? pooled() : 0); };
        int most = beyondPools();
        for (double t = 0; t < seconds && !Saw("mini_game_completed", from); t += 1) {
            Driver().Monkey(1, true);
            if (!Saw("mini_game_completed", from)) most = std::max(most, beyondPools());
        }
        return most;
    }
    /// Taps about the game a moment, leaves it mid-play and finds nothing of type T left; then comes back in and mashes
    /// until the game is over or `seconds` run out, making nothing beyond what the game held at its start and the
    /// copies its pools made (`pooled`, as many as it counts now).
    template <class T>
    void MashLeaveAndMashAgain(const std::string& game, const std::string& step, double seconds,
                               std::function<int()> pooled = {}) {
        ASSERT_TRUE(Driver().Open(game)) << Output();
        ASSERT_TRUE(Driver().Until("object", step)) << Output();
        for (float x : {0.3f, 0.5f, 0.7f})  // a few taps across the play first
            for (float y : {0.35f, 0.55f, 0.75f}) {
                ASSERT_TRUE(Driver().Tap(fmt::format("{},{}", x, y))) << Output();
                Driver().Wait(0.2);
            }
        LeaveGame();
        EXPECT_TRUE(engine::World::Current().FindComponents<T>().empty()) << "what the game made goes with it";
        ASSERT_TRUE(Driver().Open(game)) << Output();
        ASSERT_TRUE(Driver().Until("object", step)) << Output();
        const int start = ObjectsOf(game).value_or(0) - (pooled ? pooled() : 0);
        EXPECT_GT(start, 0);
        EXPECT_LE(Mash(game, seconds, pooled), start) << Output();
    }
    /// What the games that throw things in have in flight at a moment, or hidden for the next throw: theirs to count,
    /// made as they go and let go or hidden.
    template <class Thrown>
    static int InFlight(const std::string& game) {
        int n = 0;
        if (engine::Scene* scene = engine::World::Current().FindScene(game))
            for (const auto& root : scene->Roots())
                for (Thrown* t : root->GetComponentsInChildren<Thrown>(true)) n += CountObjects(t->GetObject());
        return n;
    }
    /// For those games: the monkey mashes a few seconds at a time, for up to ten minutes or until the game is over,
    /// and each time the finger lifts, what it set off (bursts, splashes, halves) has a moment to end; beyond what is
    /// in flight then, the game holds no more than at its start.
    template <class Thrown>
    void MashAndSettle(const std::string& game, const std::string& step) {
        ASSERT_TRUE(Driver().Open(game)) << Output();
        ASSERT_TRUE(Driver().Until("object", step)) << Output();
        // What the scene's pool parks for the next throw is the game's too, as long as it stays a handful.
        auto parked = [] {
            auto* pool = engine::World::Current().FindComponent<SceneObjectPool>();
            return pool ? CountObjects(pool->GetObject()) - 1 : 0;
        };
        auto beyondFlight = [&] {
            EXPECT_LE(parked(), 40);
            return ObjectsOf(game).value_or(0) - InFlight<Thrown>(game) - parked();
        };
        Driver().Wait(1);  // the victory confetti is loaded aside, and comes in once
        const int start = beyondFlight();
        const size_t from = lines_.size();
        int checks = 0;
        for (double t = 0; t < 600; t += 6.5) {
            Driver().Monkey(3, true);
            Driver().Wait(3.5);  // the longest of them, a sliced fruit's halves, last three seconds
            if (!ObjectsOf(game) || Saw("mini_game_completed", from)) break;  // played to its end
            EXPECT_LE(beyondFlight(), start) << Output();
            ++checks;
        }
        EXPECT_GT(checks, 0);
    }
    static Counter& CounterOf(const std::string& step) {
        return *engine::World::Current().Find(step)->GetComponent<Counter>();
    }
};

TEST_P(Arcade, WhackAMoleCatchesEveryMoleAfterAPatOnTheSoil) {
    ASSERT_TRUE(Driver().Open("WhackAMole")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Patch(Clone)")) << Output();
    Shot("whack-start");
    Counter& counter = CounterOf("Patch(Clone)");
    // A pat on the soil between the hills only thumps.
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Tap(playtrace::ScreenAt({0, -2.2f, 0}))) << Output();
    Driver().Wait(0.3);
    EXPECT_TRUE(Saw("sound thump", before)) << Output();
    EXPECT_EQ(0, counter.currValue);
    bool pictured = false;
    for (int tries = 0; counter.currValue < 5 && tries < 600; ++tries) {
        Character* up = nullptr;
        for (Character* c : engine::World::Current().FindComponents<Character>())
            if (c->AcceptInput && !c->IsClicked) up = c;
        if (!up) {
            Driver().Wait(0.1);
            continue;
        }
        const int caught = counter.currValue;
        ASSERT_TRUE(Driver().Tap(At(*up->GetObject().Find("Aim")))) << Output();
        Driver().Wait(0.2);
        EXPECT_TRUE(up->IsClicked);
        EXPECT_EQ(caught + 1, counter.currValue) << "one catch a mole, however often it is tapped";
        if (!pictured) {
            Shot("whack-play");
            pictured = true;
        }
    }
    EXPECT_EQ(5, counter.currValue);
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Arcade, WhackAMoleMashedMakesNothing) { MashLeaveAndMashAgain<Character>("WhackAMole", "Patch(Clone)", 600); }

/// The lowest fruit still falling above the basket, or none.
engine::Object* LowestFalling(const SimpleObjectSpawner& spawner, float above) {
    engine::Object* lowest = nullptr;
    for (engine::Object* o : spawner.GetTransform().ChildObjects()) {
        if (!o->ActiveInHierarchy() || !o->GetComponent<SimpleRigidBody>()) continue;
        const float y = o->GetTransform().Position().y;
        if (y > above && (!lowest || y < lowest->GetTransform().Position().y)) lowest = o;
    }
    return lowest;
}

TEST_P(Arcade, BasketCatchCatchesTenFruitsAfterLettingOneFallPast) {
    ASSERT_TRUE(Driver().Open("BasketCatch")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Orchard(Clone)")) << Output();
    Shot("basket-start");
    Counter& counter = CounterOf("Orchard(Clone)");
    auto& world = engine::World::Current();
    Basket& basket = *world.FindComponent<Basket>();
    auto& spawner = *world.FindComponent<SimpleObjectSpawner>();
    const float basketY = basket.GetTransform().Position().y;
    // A miss first: the basket goes to the far side of the first fruit, which falls past and out of view, and goes
    // back to the spawner's pool. It costs nothing.
    engine::Object* first = nullptr;
    while (!(first = LowestFalling(spawner, basketY + 1))) Driver().Wait(0.1);
    const engine::Handle<engine::Object> missed(first);
    const float away = first->GetTransform().Position().x > 0 ? -5.5f : 5.5f;
    ASSERT_TRUE(Driver().Drag(At(basket.GetObject()), playtrace::ScreenAt({away, basketY, 0}), 0.6)) << Output();
    const int before = counter.currValue;
    bool caught = false;
    for (int i = 0; i < 100 && missed->ActiveInHierarchy(); ++i) {
        Driver().Wait(0.1);
        caught |= missed->Parent() == &basket.containerArea->GetObject();
    }
    EXPECT_FALSE(caught);
    EXPECT_FALSE(missed->ActiveInHierarchy()) << "a missed fruit is cleared once out of view";
    EXPECT_LE(counter.currValue, before + 1) << "only what fell into the basket where it waited counts";
    // Then the finger stays on the basket and keeps it under the lowest fruit.
    ASSERT_TRUE(Driver().Press(At(basket.GetObject()))) << Output();
    bool pictured = false;
    for (int steps = 0; counter.currValue < 10 && steps < 2000; ++steps) {
        engine::Object* fruit = LowestFalling(spawner, basketY + 0.5f);
        const float x = fruit ? std::clamp(fruit->GetTransform().Position().x, -6.f, 6.f) : 0.f;
        ASSERT_TRUE(Driver().Move(playtrace::ScreenAt({x, basketY, 0}), 0.1)) << Output();
        if (!pictured && counter.currValue >= 4) {
            Shot("basket-play");
            pictured = true;
        }
    }
    ASSERT_TRUE(Driver().Release()) << Output();
    EXPECT_EQ(10, counter.currValue);
    EXPECT_EQ(10, basket.Counter()) << "each fruit counted once";
    EXPECT_LE(spawner.CopiesMade(), 12) << "missed fruit is handed out again";
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Arcade, BasketCatchMashedMakesNothingBeyondItsPools) {
    MashLeaveAndMashAgain<SimpleRigidBody>("BasketCatch", "Orchard(Clone)", 600, [] {
        auto* spawner = engine::World::Current().FindComponent<SimpleObjectSpawner>();
        const int copies = spawner ? spawner->CopiesMade() : 0;
        EXPECT_LE(copies, 40) << "no more copies than the basket holds and the air";
        return copies;
    });
}

TEST_P(Arcade, PopDriftersBurstsEveryBubbleAfterAPatOnTheWall) {
    ASSERT_TRUE(Driver().Open("PopDrifters")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Drifters(Clone)")) << Output();
    Shot("pop-start");
    auto& world = engine::World::Current();
    auto& stars = *world.Find("Drifters(Clone)")->GetComponent<StarProgressPanel>();
    EXPECT_EQ(8, stars.TargetStars);
    // A pat on the tiles where no bubble floats only blips.
    auto clearOfBubbles = [&](glm::vec3 p) {
        for (PopMovingObject* b : world.FindComponents<PopMovingObject>())
            if (glm::distance(glm::vec2(b->GetTransform().Position()), glm::vec2(p)) < 2.2f) return false;
        return true;
    };
    glm::vec3 wall{0, 0, 0};
    for (int i = 0; i < 200 && !clearOfBubbles(wall); ++i) {
        Driver().Wait(0.05);
        for (float x : {-5.f, 0.f, 5.f})
            for (float y : {-1.5f, 1.f, 3.f})
                if (clearOfBubbles({x, y, 0})) wall = {x, y, 0};
    }
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Tap(playtrace::ScreenAt(wall))) << Output();
    Driver().Wait(0.2);
    EXPECT_TRUE(Saw("sound splash", before)) << Output();
    EXPECT_EQ(0, stars.CurrentProgress());
    for (int burst = 1; burst <= 8; ++burst) {
        // A bubble may drift on under the finger: tap it again, as a child would.
        for (int tries = 0; tries < 5 && stars.CurrentProgress() < burst; ++tries) {
            auto bubbles = world.FindComponents<PopMovingObject>();
            ASSERT_EQ(size_t(9 - burst), bubbles.size());
            ASSERT_TRUE(Driver().Tap(At(bubbles.front()->GetObject()))) << Output();
            Driver().Wait(0.3);
        }
        EXPECT_EQ(burst, stars.CurrentProgress());
        EXPECT_EQ(size_t(8 - burst), world.FindComponents<PopMovingObject>().size());
        if (burst == 3) Shot("pop-play");
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Arcade, PopDriftersMashedMakesNothing) {
    MashLeaveAndMashAgain<PopMovingObject>("PopDrifters", "Drifters(Clone)", 600);
}

TEST_P(Arcade, TapInTimeFlipsFivePancakesAfterATapOutOfTheGreen) {
    ASSERT_TRUE(Driver().Open("TapInTime")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Stall(Clone)")) << Output();
    Shot("pancake-start");
    auto& world = engine::World::Current();
    auto& game = *world.FindComponent<TapInTimeMiniGame>();
    auto& stars = *game.starProgressPanel;
    auto& panel = *game.tapInTimePanel;
    auto* arrow = panel.arrowTransform->GetObject().GetComponent<engine::physics2d::Collider2D>();
    auto* green = panel.greenAreaTransform->GetObject().GetComponent<engine::physics2d::Collider2D>();
    const std::string button = At(*world.Find("Stall(Clone)")->Find("Flip Button"));
    // Where the arrow is against the zone: 0 in its middle, 1 at its edge.
    auto along = [&] {
        const auto a = arrow->Bounds(), g = green->Bounds();
        return std::abs(a.center.x - g.center.x) / g.extents.x;
    };
    auto tapWhen = [&](const std::function<bool()>& ready) {
        for (int i = 0; i < 600 && !ready(); ++i) Driver().Frames(1);
        ASSERT_TRUE(ready());
        ASSERT_TRUE(Driver().Tap(button)) << Output();
    };
    tapWhen([&] { return along() > 2.5f; });  // well outside the green: the pancake only wobbles
    Driver().Wait(0.7);
    EXPECT_EQ(0, stars.CurrentProgress());
    for (int flip = 1; flip <= 5; ++flip) {
        tapWhen([&] { return along() < 0.4f; });
        Driver().Wait(1.1);
        EXPECT_EQ(flip, stars.CurrentProgress());
        if (flip == 2) Shot("pancake-play");
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Arcade, TapInTimeMashedMakesNothing) { MashLeaveAndMashAgain<TapInTimePanel>("TapInTime", "Stall(Clone)", 600); }

TEST_P(Arcade, PathTapMashedMakesNothingBeyondWhatFlies) {
    MashAndSettle<TappingGamePathFollower>("PathTap", "Sweet Shop Treats(Clone)");
}

TEST_P(Arcade, FruitSliceMashedMakesNothingBeyondWhatFlies) {
    MashAndSettle<FNFruit>("FruitSlice", "Juice Bar Slicing(Clone)");
}

TEST_P(Arcade, BouncePlanetsMashedMakesNothing) {
    MashLeaveAndMashAgain<DragAndBounceObject>("BouncePlanets", "Dinner Table Bounce(Clone)", 600);
}

TEST_P(Arcade, HoldToFlyMashedMakesNothingBeyondWhatLiesAhead) {
    MashLeaveAndMashAgain<InteractableObject>("HoldToFly", "Flight(Clone)", 600,
                                              [] { return InFlight<InteractableObject>("HoldToFly"); });
}

TEST_P(Arcade, TwoLaneDriveMashedMakesNothingBeyondWhatLiesAhead) {
    MashLeaveAndMashAgain<InteractableObject>("TwoLaneDrive", "Drive(Clone)", 600,
                                              [] { return InFlight<InteractableObject>("TwoLaneDrive"); });
}

TEST_P(Arcade, PlatformClimbMashedMakesNothing) {
    MashLeaveAndMashAgain<StandardJumpPlatform>("PlatformClimb", "Climb(Clone)", 600);
}

TEST_P(Arcade, HillDriveMashedMakesNothingBeyondTheLaneAroundTheCar) {
    MashLeaveAndMashAgain<DSLManager>("HillDrive", "Drive(Clone)", 600, [] {
        // The lane's pieces come and go with the car: each is a stretch of ground and the four things beside it.
        auto* lane = engine::World::Current().FindComponent<InfiniteObjectSpawner>();
        const int pieces = lane ? int(lane->SpawnedObjects().size()) : 0;
        EXPECT_LE(pieces, 6) << "the whole lane to a little past the farm shop is six stretches";
        return pieces * 6;
    });
}

TEST_P(Arcade, PowerShooterMashedMakesNothingBeyondWhatFlies) {
    // What flies is the game's to make and let go: the bugs and treats gliding over the picnic and the sprinkles.
    MashLeaveAndMashAgain<EnemyLogic>("PowerShooter", "Picnic(Clone)", 600, [] {
        int n = 0;
        if (engine::Object* step = engine::World::Current().Find("Picnic(Clone)"))
            for (const char* flying : {"Flyers", "Sprinkles"})
                if (engine::Object* parent = step->Find(flying)) n += CountObjects(*parent) - 1;
        return n;
    });
}

TEST_P(Arcade, HurdleRaceMashedMakesNothing) {
    MashLeaveAndMashAgain<RacingObstacle>("HurdleRace", "Race(Clone)", 600);
}

TEST_P(Arcade, RoamAroundMashedMakesNothing) {
    MashLeaveAndMashAgain<RoamAroundGame::InputHandler>("RoamAround", "Car", 600);
}

TEST_P(Arcade, SideRunnerMashedMakesNothing) {
    MashLeaveAndMashAgain<SideScroller::PlayerInput>("SideRunner", "Runner", 600);
}

TEST_P(Arcade, TapDressUpMashedMakesNothing) {
    MashLeaveAndMashAgain<TapAndDressUpGameHandler>("TapDressUp", "Back Room(Clone)", 600);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Arcade, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace arcadetest
}  // namespace playtest
