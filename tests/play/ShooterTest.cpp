// The shooters by touch, from the menus to their end: the child holds the flying truck or the teapot airship and
// drags it under the bugs, a volley into the empty sky on the way costing nothing, and the game ends once however
// many sprinkles are still flying; leaving mid-play leaves no bug or sprinkle behind, and a long mash of the truck
// makes no more than its pools hold (the teapot's is mashed with the other arcade games). Pictures before and during
// play at 16:9, 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BexaBase/GameTemplates/Shooter/BulletLogic.h"
#include "BexaBase/GameTemplates/Shooter/EnemyLogic.h"
#include "BexaBase/GameTemplates/Shooter/PowerUpManager.h"
#include "BexaBase/GameTemplates/Shooter/Shooter_BulletSpawner.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterBullet.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterEnemy.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterPlayer.h"
#include "BexaBase/GameUtils/Counter.h"
#include "SizedPlaythrough.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace shootertest {
namespace {

using BexaBase::GameTemplates::Shooter::BulletLogic;
using BexaBase::GameTemplates::Shooter::DefaultEnemy;
using BexaBase::GameTemplates::Shooter::EnemyLogic;
using BexaBase::GameTemplates::Shooter::PowerUpEnemy;
using BexaBase::GameTemplates::Shooter::PowerUpManager;
using BexaBase::GameTemplates::Shooter::Shooter_BulletSpawner;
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
    // However far the finger goes, the truck stays whole on the screen, whatever its shape.
    const float half = engine::Camera::Main()->HalfWidth();
    const float e = truck.GetObject().GetComponent<engine::physics2d::Collider2D>()->Bounds().extents.x;
    for (float side : {-1.f, 1.f}) {
        ASSERT_TRUE(Driver().Move(side < 0 ? "0.01,0.84" : "0.99,0.84", 0.3)) << Output();
        Driver().Wait(0.2);
        EXPECT_NEAR(side * (half - e), truck.GetTransform().Position().x, 0.05f) << "at the screen's edge";
    }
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
    EXPECT_EQ(1, std::count_if(lines_.begin() + long(before), lines_.end(),
                               [](const std::string& l) { return l.find("Game Ended") != std::string::npos; }))
        << "hits after the last count end nothing again";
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
    for (int t = 0; t < 600 && engine::World::Current().Find("Fields(Clone)"); ++t) {
        Driver().Monkey(1, true);
        auto& world = engine::World::Current();
        most = std::max(most, world.FindComponents<Vertical2dShooter_Bullet>().size() +
                                  world.FindComponents<Vertical2dShooter_Enemy>().size());
    }
    // The sprinkles' pool and the four kinds of bug with the five the manager keeps out.
    EXPECT_LE(most, 20u + 4u + 5u) << Output();
}

/// Where the teapot's spout is, from its middle.
constexpr float kSpout = 1.35f;
/// How far from the middle the teapot flies, so that it stays whole inside the 4:3 middle.
constexpr float kReach = 5.7f;

/// The flyer that the teapot's spout can reach, `lead` ahead of where it glides, soonest gone; the bugs before the
/// treats.
EnemyLogic* NextTarget(float lead) {
    EnemyLogic* best = nullptr;
    float bestX = 0;
    for (auto* e : engine::World::Current().FindComponents<EnemyLogic>()) {
        if (!e->Anchor) continue;  // one kept asleep to copy
        const float x = e->GetTransform().Position().x - lead - kSpout;
        if (x < -kReach || x > kReach) continue;
        const bool bug = dynamic_cast<DefaultEnemy*>(e) != nullptr;
        if (!best || (bug && !dynamic_cast<DefaultEnemy*>(best)) ||
            (bug == (dynamic_cast<DefaultEnemy*>(best) != nullptr) && x < bestX)) {
            best = e;
            bestX = x;
        }
    }
    return best;
}

TEST_P(Shooters, PowerShooterSprinklesFifteenBugsAfterAVolleyIntoTheEmptySky) {
    ASSERT_TRUE(Driver().Open("PowerShooter")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Picnic(Clone)")) << Output();
    Shot("power-shooter-start");
    auto& world = engine::World::Current();
    Counter& counter = *world.Find("Picnic(Clone)")->GetComponent<Counter>();
    engine::Object& teapot = *world.Find("Picnic(Clone)")->Find("Teapot");
    const float y = teapot.GetTransform().Position().y;
    // A miss first: before any bug has glided into view the teapot is held and pours into the empty sky.
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Press(At(teapot))) << Output();
    EXPECT_TRUE(Saw("sound tap", before)) << "the teapot answers the touch";
    Driver().Wait(0.8);
    EXPECT_FALSE(world.FindComponents<BulletLogic>().empty()) << "sprinkles fly while it is held";
    EXPECT_EQ(0, counter.currValue) << "sprinkles into the empty sky cost nothing";
    // However far the finger goes, the teapot stops whole on the screen, inside its 4:3 middle.
    const float half = engine::Camera::Main()->HalfWidth();
    const float e = teapot.GetComponent<engine::physics2d::Collider2D>()->Bounds().extents.x;
    for (float side : {-1.f, 1.f}) {
        ASSERT_TRUE(Driver().Move(side < 0 ? "0.01,0.84" : "0.99,0.84", 0.3)) << Output();
        Driver().Wait(0.2);
        EXPECT_NEAR(side * kReach, teapot.GetTransform().Position().x, 0.05f) << "at its limit";
        EXPECT_LE(kReach + e, std::min(half, 7.68f)) << "whole on the screen";
    }
    // Then the finger keeps it under the next bug, a little ahead of where it glides, and stays down to the end.
    bool pictured = false, powered = false;
    for (int steps = 0; counter.currValue < 15 && steps < 4000; ++steps) {
        EnemyLogic* target = NextTarget(0.9f);
        const float x = target ? target->GetTransform().Position().x - 0.9f - kSpout : 0.f;
        ASSERT_TRUE(Driver().Move(Point(x, y), 0.1)) << Output();
        powered |= Shooter_BulletSpawner::BulletSpawnLogic->FireRate != 3 ||
                   Shooter_BulletSpawner::BulletSpawnLogic->BulletLocalLocations.size() != 1 ||
                   Shooter_BulletSpawner::BulletSpawnLogic->Scale != 1;
        if (!pictured && counter.currValue >= 4) {
            Shot("power-shooter-play");
            pictured = true;
        }
    }
    EXPECT_GE(counter.currValue, 15);
    EXPECT_TRUE(Saw("sound boing", before)) << "a bug sprinkled away boings";
    if (powered) {
        EXPECT_TRUE(Saw("sound sparkle", before)) << "a power comes on with a chime";
    }
    ASSERT_TRUE(Driver().Release()) << Output();
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_EQ(1, std::count_if(lines_.begin() + long(before), lines_.end(),
                               [](const std::string& l) { return l.find("Game Ended") != std::string::npos; }))
        << "hits after the last count end nothing again";
}

TEST_P(Shooters, PowerShooterLeftMidPlayLeavesNothing) {
    ASSERT_TRUE(Driver().Open("PowerShooter")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Picnic(Clone)")) << Output();
    engine::Object& teapot = *engine::World::Current().Find("Picnic(Clone)")->Find("Teapot");
    ASSERT_TRUE(Driver().Press(At(teapot))) << Output();
    ASSERT_TRUE(Driver().Move(Point(3, teapot.GetTransform().Position().y), 1)) << Output();
    Driver().Wait(4);
    ASSERT_FALSE(engine::World::Current().FindComponents<BulletLogic>().empty());
    ASSERT_FALSE(engine::World::Current().FindComponents<EnemyLogic>().empty());
    ASSERT_TRUE(Driver().Release()) << Output();
    LeaveGame();
    EXPECT_TRUE(engine::World::Current().FindComponents<EnemyLogic>().empty());
    EXPECT_TRUE(engine::World::Current().FindComponents<BulletLogic>().empty());
    // Coming back in, nothing is held: the teapot pours nothing until it is touched again.
    ASSERT_TRUE(Driver().Open("PowerShooter")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Picnic(Clone)")) << Output();
    Driver().Wait(2);
    EXPECT_TRUE(engine::World::Current().FindComponents<BulletLogic>().empty()) << Output();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Shooters, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace shootertest
}  // namespace playtest
