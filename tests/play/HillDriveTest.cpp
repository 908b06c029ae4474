// The hill drive by touch, from the menus to the farm shop: a press on the back pedal at the start only rolls the car
// against the farmyard gate, it drives on past where the lane behind has been cleared and backs up over it again
// without falling off the world, and nothing of its ground is left once it goes; pictures before and during play at
// 16:9, 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BexaBase/GameTemplates/Driving/DSLManager.h"
#include "BexaBase/GameTemplates/Driving/InfiniteObjectSpawner.h"
#include "SizedPlaythrough.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/World.h"

namespace playtest {
namespace hilldrivetest {
namespace {

using BexaBase::GameTemplates::Driving::DSLManager;
using BexaBase::GameTemplates::Driving::InfiniteObjectSpawner;

class HillDriving : public SizedPlaythrough {
protected:
    static engine::Transform& Car(const DSLManager& drive) { return drive._rearWheelJoint->GetTransform(); }
    /// Holds a pedal until the car's x passes `x` (going that pedal's way) or the game ends; the car's lowest height
    /// on the way.
    float HoldUntil(const char* pedal, const DSLManager& drive, float x, bool forwards) {
        float lowest = 1e9f;
        Driver().Wait(0.2);  // a finger lifted a moment ago goes down again on a later frame
        EXPECT_TRUE(Driver().Press(pedal)) << Output();
        for (int steps = 0; steps < 1200 && !Saw("Sequence Over"); ++steps) {
            const float at = Car(drive).Position().x;
            lowest = std::min(lowest, Car(drive).Position().y);
            if (forwards ? at > x : at < x) break;
            Driver().Wait(0.05);
        }
        EXPECT_TRUE(Driver().Release()) << Output();
        return lowest;
    }
    static constexpr const char* kGo = "Go Pedal";
    static constexpr const char* kBack = "Back Pedal";
};

TEST_P(HillDriving, TheCarDrivesOverTheHillsBacksUpOverClearedGroundAndReachesTheFarmShop) {
    ASSERT_TRUE(Driver().Open("HillDrive")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Drive(Clone)")) << Output();
    Driver().Wait(0.5);
    Shot("hills-start");
    auto& world = engine::World::Current();
    const DSLManager& drive = *world.FindComponent<DSLManager>();
    const InfiniteObjectSpawner& lane = *world.FindComponent<InfiniteObjectSpawner>();
    const float start = Car(drive).Position().x;
    const size_t before = lines_.size();
    // Backwards first: the gate holds the car at the start, and nothing is lost.
    HoldUntil(kBack, drive, start - 5, false);
    Driver().Wait(1);
    EXPECT_GT(Car(drive).Position().x, start - 3) << "the gate stops it";
    EXPECT_TRUE(Saw("sound vroom", before)) << "a pedal purrs the engine";
    // On over the hills, far enough that the lane at the start is cleared, then back over it.
    EXPECT_GT(HoldUntil(kGo, drive, 80, true), -4.5f);
    Driver().Wait(0.5);
    Shot("hills-play");
    ASSERT_FALSE(lane.SpawnedObjects().empty());
    EXPECT_GT(lane.SpawnedObjects().front()->Position().x, 26) << "the lane behind was cleared";
    EXPECT_GT(HoldUntil(kBack, drive, 25, false), -4.5f) << "backing up never runs off the ground";
    EXPECT_LT(Car(drive).Position().x, 30);
    EXPECT_GT(Car(drive).Position().y, -4.5f);
    // And on to the farm shop.
    HoldUntil(kGo, drive, 1000, true);
    ASSERT_TRUE(Saw("Sequence Over", before) || Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_TRUE(drive.GameOver());
    EXPECT_TRUE(Saw("sound right", before)) << "the farm shop is a success";
    EXPECT_LE(lane.SpawnedObjects().size(), 6u) << "no more ground than around the car";
}

TEST_P(HillDriving, LeftMidDriveLeavesNoGroundBehind) {
    ASSERT_TRUE(Driver().Open("HillDrive")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Drive(Clone)")) << Output();
    auto& world = engine::World::Current();
    const DSLManager& drive = *world.FindComponent<DSLManager>();
    HoldUntil(kGo, drive, 40, true);
    EXPECT_FALSE(world.FindComponent<InfiniteObjectSpawner>()->SpawnedObjects().empty());
    LeaveGame();
    EXPECT_TRUE(engine::World::Current().FindComponents<engine::physics2d::EdgeCollider2D>().empty())
        << "the ground and its colliders go with the game";
    EXPECT_TRUE(engine::World::Current().FindComponents<DSLManager>().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, HillDriving, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace hilldrivetest
}  // namespace playtest
