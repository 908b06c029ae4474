// The driving games by touch, from the menus to their end, each with a wrong move on the way that costs nothing, and
// nothing of what they laid out left once they go; pictures of each before and during play at 16:9, 4:3 and 20:9
// when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BexaBase/GameTemplates/Driving/DTLManager.h"
#include "BexaBase/GameTemplates/Driving/InteractableObject.h"
#include "SizedPlaythrough.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace drivingtest {
namespace {

using BexaBase::GameTemplates::Driving::DTLManager;
using BexaBase::GameTemplates::Driving::InteractableObject;

class Driving : public SizedPlaythrough {
protected:
    /// The first object still on the way that is not yet behind the vehicle, or none.
    static InteractableObject* Next(float vehicleX) {
        InteractableObject* next = nullptr;
        for (InteractableObject* o : engine::World::Current().FindComponents<InteractableObject>()) {
            const float x = o->GetTransform().Position().x;
            if (o->Processed() || x < vehicleX - 0.5f) continue;
            if (!next || x < next->GetTransform().Position().x) next = o;
        }
        return next;
    }
};

TEST_P(Driving, HoldToFlyPicksUpTheTreatsAfterFlyingIntoARainCloudAndLandsAtTheFlag) {
    ASSERT_TRUE(Driver().Open("HoldToFly")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Flight(Clone)")) << Output();
    Driver().Wait(0.5);
    Shot("balloon-start");
    auto& world = engine::World::Current();
    DTLManager& drive = *world.FindComponent<DTLManager>();
    int picked = 0, hit = 0;
    drive.OnPickObject.AddListener([&] { ++picked; });
    drive.OnHitObject.AddListener([&] { ++hit; });
    const int treats = [&] {
        int n = 0;
        for (InteractableObject* o : world.FindComponents<InteractableObject>()) n += o->IsPickable();
        return n;
    }();
    EXPECT_GE(treats, 6);
    // Steer by holding anywhere to climb and letting go to sink: towards each treat, and into the first rain cloud,
    // which only splashes the balloon.
    bool held = false, pictured = false, intoCloud = true;
    const size_t before = lines_.size();
    for (int steps = 0; !Saw("Sequence Over", before) && steps < 1200; ++steps) {
        const float x = drive._vehicleTransform->Position().x;
        InteractableObject* next = Next(x);
        if (next && !next->IsPickable() && !intoCloud) next = nullptr;
        if (next && !next->IsPickable() && next->Processed()) intoCloud = false;
        const float y = drive.Motor()->Position().y;
        const bool up = next && next->GetTransform().Position().y > y + 0.2f;
        if (up && !held) {
            ASSERT_TRUE(Driver().Press("0.6,0.55")) << Output();
        } else if (!up && held) {
            ASSERT_TRUE(Driver().Release()) << Output();
        }
        held = up;
        if (hit > 0) intoCloud = false;
        Driver().Wait(0.05);
        if (!pictured && picked >= 2) {
            Shot("balloon-play");
            pictured = true;
        }
    }
    if (held) {
        ASSERT_TRUE(Driver().Release()) << Output();
    }
    EXPECT_TRUE(Saw("Sequence Over", before)) << Output();
    EXPECT_TRUE(Saw("sound burner", before)) << "each press puffs the burner";
    EXPECT_TRUE(Saw("sound pop", before)) << "a treat pops as it is picked up";
    EXPECT_GE(hit, 1) << "a rain cloud flown into";
    EXPECT_GE(picked, treats - 2);
}

TEST_P(Driving, HoldToFlyLeftMidFlightLeavesNothingBehind) {
    ASSERT_TRUE(Driver().Open("HoldToFly")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Flight(Clone)")) << Output();
    ASSERT_TRUE(Driver().Press("0.5,0.5")) << Output();
    Driver().Wait(3);
    ASSERT_TRUE(Driver().Release()) << Output();
    EXPECT_FALSE(engine::World::Current().FindComponents<InteractableObject>().empty());
    LeaveGame();
    EXPECT_TRUE(engine::World::Current().FindComponents<InteractableObject>().empty())
        << "what the game laid out goes with it";
    EXPECT_TRUE(engine::World::Current().FindComponents<DTLManager>().empty());
}

TEST_P(Driving, TwoLaneDriveTapsIntoEachTreatsLaneAfterAPuddleAndStopsAtTheMarket) {
    ASSERT_TRUE(Driver().Open("TwoLaneDrive")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Drive(Clone)")) << Output();
    Driver().Wait(0.5);
    Shot("truck-start");
    auto& world = engine::World::Current();
    DTLManager& drive = *world.FindComponent<DTLManager>();
    int picked = 0, hit = 0;
    drive.OnPickObject.AddListener([&] { ++picked; });
    drive.OnHitObject.AddListener([&] { ++hit; });
    // A tap anywhere switches lanes: into the lane of each treat ahead, and into that of the first puddle, which
    // only splashes the truck.
    bool pictured = false;
    const size_t before = lines_.size();
    for (int steps = 0; !Saw("Sequence Over", before) && steps < 1500; ++steps) {
        const float x = drive._vehicleTransform->Position().x;
        InteractableObject* next = Next(x);
        if (next && !next->IsPickable() && hit > 0) next = nullptr;
        if (next && drive.LaneSet() && drive.AcceptsInput() && !drive.CarStopped()) {
            const bool wantBottom = next->GetTransform().Position().y < drive._minY + 0.5f;
            if (wantBottom != drive.IsInBottomLane()) {
                ASSERT_TRUE(Driver().Tap("0.6,0.4")) << Output();
            }
        }
        Driver().Wait(0.05);
        if (!pictured && picked >= 2) {
            Shot("truck-play");
            pictured = true;
        }
    }
    EXPECT_TRUE(Saw("Sequence Over", before)) << Output();
    EXPECT_TRUE(Saw("sound whoosh", before)) << "each tap whooshes";
    EXPECT_TRUE(Saw("sound pop", before)) << "a treat pops as it is picked up";
    EXPECT_GE(hit, 1) << "a puddle driven through";
    EXPECT_GE(picked, 6);
}

TEST_P(Driving, TwoLaneDriveLeftMidwayLeavesNothingBehind) {
    ASSERT_TRUE(Driver().Open("TwoLaneDrive")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Drive(Clone)")) << Output();
    ASSERT_TRUE(Driver().Tap("0.5,0.5")) << Output();
    Driver().Wait(3);
    EXPECT_FALSE(engine::World::Current().FindComponents<InteractableObject>().empty());
    LeaveGame();
    EXPECT_TRUE(engine::World::Current().FindComponents<InteractableObject>().empty())
        << "what the game laid out goes with it";
}

INSTANTIATE_TEST_SUITE_P(Sizes, Driving, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace drivingtest
}  // namespace playtest
