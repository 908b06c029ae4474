// The player: lanes and lane moves, the trigger rules for obstacles by side and kind, and the destination zone.

#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/render3d/ParticleSystem3D.h"
#include "games/runner/Charcter.h"
#include "games/runner/DestinationPlace.h"
#include "games/runner/Obstacles.h"
#include "games/runner/OnActionEvents.h"

namespace runnertest {
namespace playertest {
namespace {

using PizzaRunner::ObstacleProperty;

TEST_F(RunnerFixture, LaneChangesStayInRangeAndTwoQuickOnesGoStraightToTheSecond) {
    PlaceInLane(1);
    player_->RightMovement();  // already at the right edge
    EXPECT_EQ(player_->_currentLane, 1);
    player_->LeftMovement();
    player_->LeftMovement();
    player_->LeftMovement();  // the left edge holds
    EXPECT_EQ(player_->_currentLane, -1);
    EXPECT_EQ(player_->prevLane, 0);
    // 20 units at 45 a second: under half a second, ending exactly on the lane and never past it.
    float leftmost = X();
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        leftmost = std::min(leftmost, X());
    }
    EXPECT_EQ(X(), -kLane);
    EXPECT_EQ(leftmost, -kLane);
}

TEST_F(RunnerFixture, DrivesForwardOnlyWhileToldAndBackwardsWithANegativeSpeed) {
    Frames(30);
    EXPECT_EQ(player_->GetTransform().Position().z, 0);
    player_->ShouldMove = true;
    Frames(60);
    EXPECT_NEAR(player_->GetTransform().Position().z, kSpeed, 0.5);
    player_->speed = -10;  // what a skid does to a speed of 10 left at its default
    Frames(60);
    EXPECT_LT(player_->GetTransform().Position().z, kSpeed);
}

struct HitCase {
    const char* name;
    int lane;
    glm::vec3 offset;  // of the obstacle from the player
    ObstacleProperty kind;
    int laneAfter;
    bool raised;
};

class HitRules : public RunnerFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitRules, PushAndRaiseByTheSideHitAndTheKind) {
    const HitCase& c = GetParam();
    PlaceInLane(c.lane);
    auto& box = Trigger("Obstacle", player_->GetTransform().Position() + c.offset);
    auto& obstacle = box.GetObject().AddComponent<PizzaRunner::Obstacles>();
    obstacle.obstacletype = c.kind;
    int raised = 0;
    obstacle.AfterCollision.AddListener([&raised] { ++raised; });
    player_->OnTriggerEnter(box);
    EXPECT_EQ(player_->_currentLane, c.laneAfter) << c.name;
    EXPECT_EQ(raised, c.raised ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sides, HitRules,
    ::testing::Values(
        HitCase{"front rigid in the middle from the middle", 0, {0, 0, 3}, ObstacleProperty::Rigid, 0, true},
        HitCase{"front rigid at x 0 from the right", 1, {-10, 0, 30}, ObstacleProperty::Rigid, 0, true},
        HitCase{"from the right on a boost pushes left", 0, {3, 0, 1}, ObstacleProperty::PowerUp, -1, false},
        HitCase{"from the right on loose boxes", 0, {3, 0, 1}, ObstacleProperty::Movable, 0, true},
        HitCase{"from the left on a barrier pushes right", 0, {-3, 0, 1}, ObstacleProperty::Rigid, 1, false},
        HitCase{"from the back does nothing", 0, {0, 0, -3}, ObstacleProperty::Movable, 0, false}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(RunnerFixture, BoostedObstaclesDoNothingButTheDestinationStillSteersAndEndsTheBoost) {
    PlaceInLane(0);
    player_->Isboosted = true;
    player_->speed = kSpeed + PizzaRunner::OnActionEvents::kBoost;
    auto& box = Trigger("Barrier", {0, 0, 3});
    auto& obstacle = box.GetObject().AddComponent<PizzaRunner::Obstacles>();
    obstacle.obstacletype = ObstacleProperty::Movable;
    int raised = 0;
    obstacle.AfterCollision.AddListener([&raised] { ++raised; });
    player_->OnTriggerEnter(box);
    EXPECT_EQ(raised, 0);

    auto& zone = Trigger("Destination", {0, 0, 10});
    auto& destination = zone.GetObject().AddComponent<PizzaRunner::DestinationPlace>();
    destination._characterTag = PizzaRunner::Tags::Left;
    player_->OnTriggerEnter(zone);
    EXPECT_EQ(player_->_currentLane, -1);  // exactly one move left from the middle
    EXPECT_EQ(player_->prevLane, 0);
    EXPECT_FALSE(player_->Isboosted);
    EXPECT_EQ(player_->speed, kSpeed);
    EXPECT_FALSE(touch_->ActiveSelf());
}

TEST_F(RunnerFixture, TouchStaysOffInsideADestinationUntilTheHandOverEnds) {
    // A boost just before the zone: its speed routine would switch touch on 2 s later, inside the zone.
    PlaceInLane(0);
    touch_->SetActive(true);
    engine::Object& flames = world_->CreateObject("Flames");
    auto& booster = flames.AddComponent<engine::render3d::ParticleSystem3D>();
    player_->Booster = engine::Handle<engine::render3d::ParticleSystem3D>(&booster);
    PizzaRunner::OnActionEvents& events = world_->CreateObject("Pad").AddComponent<PizzaRunner::OnActionEvents>();
    player_->SetTouch(false);  // a jump or skid switched it off on the way in
    events.SpeedUp();
    auto& zone = Trigger("Destination", {0, 0, 10});
    auto& destination = zone.GetObject().AddComponent<PizzaRunner::DestinationPlace>();
    destination._characterTag = PizzaRunner::Tags::Right;
    player_->OnTriggerEnter(zone);
    EXPECT_EQ(player_->_currentLane, 1);

    engine::Object& box = world_->CreateObject("Box");
    player_->PizzaBoxes = {engine::Handle<engine::Object>(&box)};
    auto& customerBox = Trigger("Customer", {10, 0, 20});
    auto& customer = customerBox.GetObject().AddComponent<PizzaRunner::Charcter>();
    customer.PizzaHoldingPoint = engine::Handle<engine::Transform>(&customerBox.GetTransform());
    Frames(150);  // 2.5 s: the speed routine has long passed its switch point
    EXPECT_FALSE(touch_->ActiveSelf());
    player_->OnTriggerEnter(customerBox);  // the hand-over
    EXPECT_FALSE(player_->ShouldMove);
    EXPECT_TRUE(box.GetTransform().IsChildOf(customerBox.GetTransform()));
    Frames(120);  // 2 s into the hand-over: still off
    EXPECT_FALSE(touch_->ActiveSelf());
    Frames(60);  // 3 s: the scooter drives on and touch is back
    EXPECT_TRUE(touch_->ActiveSelf());
    EXPECT_TRUE(player_->ShouldMove);
    Frames(40);
    EXPECT_EQ(destination.DeliveryCount, 1);
    EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(RunnerFixture, ACustomerBeyondTheBoxesCarriedIsPassedBy) {
    player_->ShouldMove = true;
    auto& zone = Trigger("Destination", {0, 0, 10});
    zone.GetObject().AddComponent<PizzaRunner::DestinationPlace>().DeliveryCount = 1;
    auto& customerBox = Trigger("Customer", {10, 0, 20});
    customerBox.GetObject().AddComponent<PizzaRunner::Charcter>();
    player_->OnTriggerEnter(customerBox);
    EXPECT_TRUE(player_->ShouldMove);
}

TEST_F(RunnerFixture, BlinkingHidesAndShowsTheScooterAndStopsAtOnceWhenAsked) {
    // Animators come from content.
    File("r/Blink.scene.yaml", "name: Blink\nchildren:\n  - {name: Scooter, components: {Animator: {}}}\n");
    Content();
    ASSERT_TRUE(world_->LoadSceneNow("Blink", engine::LoadMode::Additive));
    engine::Object& scooter = *world_->Find("Scooter");
    player_->ScooterAnimator = engine::Handle<engine::Animator>(scooter.GetComponent<engine::Animator>());
    auto& events = world_->CreateObject("Barrier").AddComponent<PizzaRunner::OnActionEvents>();
    events.StartBlinking();
    Frames(1);
    EXPECT_FALSE(scooter.ActiveSelf());
    events.StopBlinking();
    EXPECT_TRUE(scooter.ActiveSelf());
    Frames(20);
    EXPECT_TRUE(scooter.ActiveSelf());
    events.StartBlinking();
    Frames(100);  // five blinks of 0.3 s are over
    EXPECT_TRUE(scooter.ActiveSelf());
    events.StopBlinking();
    EXPECT_TRUE(scooter.ActiveSelf());
}

}  // namespace
}  // namespace playertest
}  // namespace runnertest
