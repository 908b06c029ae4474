// The shooters by touch, from the menus to their end: the child holds the flying truck and drags it under the bugs,
// a volley into the empty sky on the way costing nothing; leaving mid-play leaves no bug or sprinkle behind, and a
// long mash makes nothing beyond the pools. Pictures before and during play at 16:9, 4:3 and 20:9 when
// GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterBullet.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterEnemy.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterPlayer.h"
#include "BexaBase/GameUtils/Counter.h"
#include "SizedPlaythrough.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace {

using BexaBase::GameTemplates::VerticalShooter::Vertical2dShooter_Bullet;
using BexaBase::GameTemplates::VerticalShooter::Vertical2dShooter_Enemy;
using BexaBase::GameTemplates::VerticalShooter::Vertical2dShooter_Player;
using BexaBase::GameUtils::Counter;

/// The top of the view, in world units.
constexpr float kTop = 5.76f;

class Shooters : public SizedPlaythrough {
protected:
    /// The bugs out of the pool and still in play.
    static std::vector<Vertical2dShooter_Enemy*> BugsInPlay() {
        std::vector<Vertical2dShooter_Enemy*> out;
        for (auto* e : engine::World::Current().FindComponents<Vertical2dShooter_Enemy>())
            if (e->GetObject().ActiveInHierarchy() && !e->HasTriggered && e->GetObject().Parent() &&
                e->GetObject().Parent()->Name() == "Bugs")
                out.push_back(e);
        return out;
    }
    /// The lowest bug in view, or none.
    static Vertical2dShooter_Enemy* LowestInView() {
        Vertical2dShooter_Enemy* lowest = nullptr;
        for (auto* e : BugsInPlay()) {
            const float y = e->GetTransform().Position().y;
            if (y < kTop - 0.5f && y > -2 && (!lowest || y < lowest->GetTransform().Position().y)) lowest = e;
        }
        return lowest;
    }
    static std::string Point(float x, float y) { return playtrace::ScreenAt({x, y, 0}); }
};

TEST_P(Shooters, SkyShooterSprinklesTwelveBugsAfterAVolleyIntoTheEmptySky) {
    ASSERT_TRUE(Driver().Open("SkyShooter")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Fields(Clone)")) << Output();
    Driver().Wait(0.5);
    Shot("sky-shooter-start");
    auto& world = engine::World::Current();
    Counter& counter = *world.Find("Fields(Clone)")->GetComponent<Counter>();
    auto& truck = *world.FindComponent<Vertical2dShooter_Player>();
    const float y = truck.GetTransform().Position().y;
    // A miss first: the truck is held where no bug flies, even above the view, and fires into the empty sky.
    auto clearColumn = [&]() -> std::optional<float> {
        for (float x : {-6.f, -4.f, -2.f, 0.f, 2.f, 4.f, 6.f}) {
            bool clear = true;
            for (auto* e : BugsInPlay()) clear &= std::abs(e->GetTransform().Position().x - x) > 2.2f;
            if (clear) return x;
        }
        return std::nullopt;
    };
    std::optional<float> column;
    for (int i = 0; i < 100 && !(column = clearColumn()); ++i) Driver().Wait(0.05);
    ASSERT_TRUE(column);
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Press(At(truck.GetObject()))) << Output();
    EXPECT_TRUE(Saw("sound tap", before)) << "the truck answers the touch";
    ASSERT_TRUE(Driver().Move(Point(*column, y), 0.3)) << Output();
    Driver().Wait(0.6);
    EXPECT_TRUE(truck.IsFiring());
    EXPECT_GE(world.FindComponents<Vertical2dShooter_Bullet>().size(), 2u) << "sprinkles fly while it is held";
    EXPECT_EQ(0, counter.currValue) << "sprinkles into the empty sky cost nothing";
    // Then the finger stays on the truck and keeps it under the lowest bug in view.
    bool pictured = false;
    for (int steps = 0; counter.currValue < 12 && steps < 3000; ++steps) {
        Vertical2dShooter_Enemy* bug = LowestInView();
        const float x = bug ? bug->GetTransform().Position().x : 0.f;
        ASSERT_TRUE(Driver().Move(Point(x, y), 0.1)) << Output();
        if (!pictured && counter.currValue >= 3) {
            Shot("sky-shooter-play");
            pictured = true;
        }
    }
    ASSERT_TRUE(Driver().Release()) << Output();
    EXPECT_GE(counter.currValue, 12);
    EXPECT_TRUE(Saw("sound boing", before)) << "a bug sprinkled away boings";
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Shooters, SkyShooterLeftMidPlayLeavesNothingAndAMashMakesNothingBeyondItsPools) {
    ASSERT_TRUE(Driver().Open("SkyShooter")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Fields(Clone)")) << Output();
    auto& truck = *engine::World::Current().FindComponent<Vertical2dShooter_Player>();
    ASSERT_TRUE(Driver().Press(At(truck.GetObject()))) << Output();
    ASSERT_TRUE(Driver().Move(Point(3, truck.GetTransform().Position().y), 1)) << Output();
    Driver().Wait(3);
    ASSERT_FALSE(engine::World::Current().FindComponents<Vertical2dShooter_Bullet>().empty());
    ASSERT_TRUE(Driver().Release()) << Output();
    LeaveGame();
    EXPECT_TRUE(engine::World::Current().FindComponents<Vertical2dShooter_Enemy>().empty());
    EXPECT_TRUE(engine::World::Current().FindComponents<Vertical2dShooter_Bullet>().empty());
    ASSERT_TRUE(Driver().Open("SkyShooter")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Fields(Clone)")) << Output();
    size_t most = 0;
    for (int t = 0; t < 120 && engine::World::Current().Find("Fields(Clone)"); ++t) {
        Driver().Monkey(1, true);
        auto& world = engine::World::Current();
        most = std::max(most, world.FindComponents<Vertical2dShooter_Bullet>().size() +
                                  world.FindComponents<Vertical2dShooter_Enemy>().size());
    }
    // The sprinkles' pool and the four kinds of bug with the five the manager keeps out.
    EXPECT_LE(most, 20u + 4u + 5u) << Output();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Shooters, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace playtest
