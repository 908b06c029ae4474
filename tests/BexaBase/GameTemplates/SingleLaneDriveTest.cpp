// The single-lane drive and its ground: the motor gathers speed its button's way and slows to a stop only while the
// rear wheel is on the ground, the front motor following; the finish fires once and the buttons do nothing after;
// the drawn wheels ride on the physical ones. The ground is laid ahead under the spawner, cleared far behind and laid
// again when the car comes back, so it never drives off the world.

#include <gmock/gmock.h>

#include <cmath>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Driving/DSLManager.h"
#include "BexaBase/GameTemplates/Driving/InfiniteObjectSpawner.h"
#include "BexaBase/GameTemplates/Driving/Register.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/World.h"

namespace kittest {
namespace singlelanedrivetest {
namespace {

using namespace BexaBase::GameTemplates::Driving;
using engine::physics2d::BoxCollider2D;
using engine::physics2d::CircleCollider2D;
using engine::physics2d::Rigidbody2D;
using engine::physics2d::WheelJoint2D;

// Seconds in one physics step. The expected speeds below are built from it: 10 steps are 0.2 s,
// and slowing at 600 a second takes off 12 a step.
constexpr double kStep = 0.02;
// A layer's index, not a mask: MakeCar shifts it into bit 8 for the manager's ground mask.
constexpr int kGroundLayer = 8;

// Builds a drivable car out of real bodies and joints, so the tests read motor speeds that come
// from simulated contact with the ground.
class SingleLane : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
    }
    /// Long flat ground on `layer`, and a car standing on it at the origin with its finish at `endX`.
    DSLManager& MakeCar(int layer = kGroundLayer, float endX = 1000) {
        // The heights make the wheels just touch: the ground's top is at -1.5 + 0.5 = -1, and a
        // wheel's bottom is at -0.6 - 0.4 = -1. Change one and the others must follow, or the car
        // starts in the air or inside the ground.
        engine::Object& ground = world_->CreateObject("Ground");
        ground.SetLayer(layer);
        ground.GetTransform().SetPosition({0, -1.5f, 0});
        ground.AddComponent<BoxCollider2D>().size = {400, 1};
        engine::Object& car = world_->CreateObject("Car");
        car.AddComponent<BoxCollider2D>().size = {2, 0.5f};
        car.AddComponent<Rigidbody2D>();
        // The front joint sits on a child object of its own, so that GetComponent on the car finds
        // the rear joint and on this child the front one.
        engine::Object& frontAxle = world_->CreateObject("Front Axle", &car.GetTransform());
        std::vector<engine::Object*> wheels, drawn;
        // Rear first: below, index 0 of both lists is taken as the rear wheel and index 1 as the
        // front.
        for (float x : {-0.8f, 0.8f}) {
            engine::Object& wheel = world_->CreateObject(x < 0 ? "Rear Wheel" : "Front Wheel");
            wheel.GetTransform().SetPosition({x, -0.6f, 0});
            wheel.AddComponent<CircleCollider2D>().radius = 0.4f;
            wheel.AddComponent<Rigidbody2D>();
            auto& axle = (x < 0 ? car : frontAxle).AddComponent<WheelJoint2D>();
            axle.connectedBody = wheel.GetComponent<Rigidbody2D>();
            axle.anchor = {x, -0.6f};
            axle.useMotor = true;
            axle.motor.maxMotorTorque = 50;
            wheels.push_back(&wheel);
            drawn.push_back(&world_->CreateObject(x < 0 ? "Rear Tyre" : "Front Tyre"));
        }
        engine::Object& o = world_->CreateObject("Drive");
        // Kept inactive until the fields are filled, so that the manager does not come alive with
        // empty references.
        o.SetActive(false);
        auto& d = o.AddComponent<DSLManager>();
        d._rearWheelJoint = car.GetComponent<WheelJoint2D>();
        d._frontWheelJoint = frontAxle.GetComponent<WheelJoint2D>();
        d._rearWheel = engine::Handle<engine::Transform>(&wheels[0]->GetTransform());
        d._frontWheel = engine::Handle<engine::Transform>(&wheels[1]->GetTransform());
        d._rearWheelCollider = wheels[0]->GetComponent<CircleCollider2D>();
        d._rearWheelGraphics = engine::Handle<engine::Transform>(&drawn[0]->GetTransform());
        d._frontWheelGraphics = engine::Handle<engine::Transform>(&drawn[1]->GetTransform());
        d._groundLayer = 1u << kGroundLayer;
        d._endX = endX;
        o.SetActive(true);
        Steps(60);  // settled on its springs
        return d;
    }
    // A hair over a step, so that rounding cannot leave a frame just short of one. The surplus
    // stays tiny: over 150 frames it adds up to 0.0003 s, far from an extra step.
    void Steps(int n) { Frames(n, kStep * 1.0001); }
    static float FrontSpeed(const DSLManager& d) { return d._frontWheelJoint->motor.motorSpeed; }
};

TEST_F(SingleLane, OnTheGroundTheMotorGathersSpeedItsButtonsWayAndSlowsToAStopOnRelease) {
    DSLManager& d = MakeCar();
    ASSERT_TRUE(d.RearWheelOnGround());
    d.MoveRight();
    Steps(10);
    // 800 * 0.2 = 160, negative for right. One step more or less would shift it by 16, well
    // outside the tolerance of 1.
    EXPECT_NEAR(-800 * 0.2f, d.MotorSpeed(), 1) << "right is clockwise, the acceleration times the time held";
    EXPECT_FLOAT_EQ(d.MotorSpeed(), FrontSpeed(d)) << "the front motor follows the rear";
    // Full speed takes 50 steps at this rate, so the remaining ones show that it is capped.
    Steps(100);
    EXPECT_FLOAT_EQ(-800, d.MotorSpeed()) << "held at the top speed";
    EXPECT_GT(d._rearWheelJoint->GetTransform().Position().x, 2) << "the car drove right";
    d.Stop();
    Steps(10);
    EXPECT_NEAR(-800 + 600 * 0.2f, d.MotorSpeed(), 1);
    // From about -680, slowing by 12 a step needs some 57 steps; 100 leave time to spare.
    Steps(100);
    EXPECT_LT(std::abs(d.MotorSpeed()), 600 * kStep + 1e-3) << "no more than a step's slowing either side of zero";
    d.MoveLeft();
    Steps(10);
    // The wider tolerance allows for what the stop may have left over: up to 12 either side of
    // zero, plus the usual 1.
    EXPECT_NEAR(800 * 0.2f, d.MotorSpeed(), 13);
    EXPECT_FLOAT_EQ(d.MotorSpeed(), FrontSpeed(d));
}

// The ground is on layer 0, outside the mask's bit 8. The car still rests on it physically, so the
// layer alone makes the difference.
TEST_F(SingleLane, OffTheGroundLayerTheButtonsChangeNothing) {
    DSLManager& d = MakeCar(0);
    EXPECT_FALSE(d.RearWheelOnGround());
    d.MoveRight();
    Steps(20);
    EXPECT_EQ(0, d.MotorSpeed());
}

TEST_F(SingleLane, TheFinishFiresOnceAndTheButtonsDoNothingAfter) {
    DSLManager& d = MakeCar(kGroundLayer, 2.5f);
    int complete = 0;
    d.OnGameComplete.AddListener([&] { ++complete; });
    d.MoveRight();
    Steps(150);
    EXPECT_TRUE(d.GameOver());
    EXPECT_EQ(1, complete);
    EXPECT_EQ(0, d.HorizontalAxisValue) << "let go at the finish";
    // Checked before another step runs, so the call itself must leave the axis alone.
    d.MoveRight();
    EXPECT_EQ(0, d.HorizontalAxisValue);
    Steps(100);
    EXPECT_EQ(1, complete);
    // The drawn wheels ride on the physical ones and have turned a quarter for each unit driven.
    const engine::Transform& drawn = *d._rearWheelGraphics;
    EXPECT_EQ(drawn.Position(), d._rearWheel->Position());
    const float driven = drawn.Position().x;  // from where the drawn wheel stood, at the origin
    // Driving right turns the wheel clockwise, a negative angle. Ten whole turns are added to keep
    // fmod's argument positive, which holds up to 40 units: 3 driven gives -270 + 3600 = 3330,
    // which leaves 90.
    const float turned = std::fmod(-driven * 90 + 3600, 360.f);
    EXPECT_NEAR(turned, drawn.LocalEuler().z, 0.5f);
}

// Moves a bare transform by hand instead of a physical car, so the target's place in each frame is
// exact and the pieces' positions can be compared as whole numbers.
class GroundSpawner : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        piece_ = &world_->CreateObject("Piece");
        // The piece to copy is parked far below the lane. Xs() reads the spawner's own list, so
        // this one is not counted.
        piece_->GetTransform().SetPosition({0, -100, 0});
        target_ = &world_->CreateObject("Car").GetTransform();
        engine::Object& o = world_->CreateObject("Lane");
        o.SetActive(false);
        spawner_ = &o.AddComponent<InfiniteObjectSpawner>();
        spawner_->_objectToSpawn = engine::Handle<engine::Object>(piece_);
        spawner_->_deltaPosition = {10, 0, 0};
        spawner_->_targetObject = engine::Handle<engine::Transform>(target_);
        // With pieces 10 apart, a target at 0 gets those at 10 and 20 but not 30. Clearing starts
        // further out than laying, so a piece just laid is not at once far enough away to be
        // cleared.
        spawner_->_distanceToSpawn = 25;
        spawner_->_distanceToDestroy = 35;
        o.SetActive(true);
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& t : spawner_->SpawnedObjects()) xs.push_back(t->Position().x);
        return xs;
    }
    /// Drives the target to `x` a unit a frame.
    void DriveTo(float x) {
        // The target moves in whole units, so stopping within half a unit ends on a whole x
        // exactly and cannot step back and forth over it.
        while (std::abs(target_->Position().x - x) > 0.5f) {
            target_->SetPosition(target_->Position() + glm::vec3(x > target_->Position().x ? 1 : -1, 0, 0));
            Frames(1);
            // Ground under the car, wherever it goes past the first piece.
            const float at = target_->Position().x;
            // The first piece lies at 10, one step past the start, so nothing is expected under
            // the target before that.
            if (at < 10) continue;
            bool under = false;
            // Pieces 10 apart leave a point between two of them at most 5 from the nearer one, as
            // at 15 between 10 and 20; the extra 0.01 absorbs rounding.
            for (float p : Xs()) under |= std::abs(p - at) <= 5.01f;
            // A failed ASSERT returns from this helper alone; the calling test carries on with the
            // target where it stopped.
            ASSERT_TRUE(under) << "no ground under the car at " << at;
        }
        // Time for the spawner to catch up after the last move, as it lays one piece a frame.
        Frames(3);
    }

    // Plain pointers to things the world owns. Once the lane is destroyed, spawner_ must not be
    // used again.
    engine::Object* piece_ = nullptr;
    engine::Transform* target_ = nullptr;
    InfiniteObjectSpawner* spawner_ = nullptr;
};

TEST_F(GroundSpawner, LaysAheadOnePieceAFrameAndNoMoreWhileTheTargetWaits) {
    Frames(1);
    EXPECT_THAT(Xs(), ::testing::ElementsAre(10)) << "one step past the start, not at it";
    Frames(1);
    EXPECT_THAT(Xs(), ::testing::ElementsAre(10, 20));
    Frames(10);
    EXPECT_THAT(Xs(), ::testing::ElementsAre(10, 20)) << "the next, at 30, is too far";
    for (const auto& t : spawner_->SpawnedObjects())
        EXPECT_EQ(t->Parent(), &spawner_->GetTransform()) << "the ground is the spawner's, and goes with its game";
}

TEST_F(GroundSpawner, ClearsFarBehindAndLaysItAgainWhenTheTargetComesBack) {
    DriveTo(100);
    // At 100 the piece at 70 is 30 behind and stays, while 60 is 40 behind and has gone. Ahead,
    // 120 is within 25 and 130 is not.
    EXPECT_THAT(Xs(), ::testing::ElementsAre(70, 80, 90, 100, 110, 120)) << "what is 35 or more behind is gone";
    DriveTo(15);
    const std::vector<float> back = Xs();
    // Stops the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front(), 10) << "laid again down to the first";
    for (size_t i = 1; i < back.size(); ++i) EXPECT_EQ(back[i], back[i - 1] + 10) << "in order, with no gap";
    for (int trip = 0; trip < 3; ++trip) {
        DriveTo(100);
        DriveTo(15);
    }
    // Comparing the children with the list catches a piece that was dropped from the list but left
    // in the scene.
    EXPECT_EQ(size_t(spawner_->GetTransform().ChildCount()), spawner_->SpawnedObjects().size())
        << "every piece cleared is gone";
    // From 10 to 120 there are 12 places, the furthest a trip to 100 lays. More pieces than that
    // would mean two at one place.
    EXPECT_LE(spawner_->SpawnedObjects().size(), 12u) << "going to and fro piles nothing up";
    // The handles are copied out first because the spawner's list goes with it; the copies can
    // still be asked whether their pieces exist.
    const std::vector<engine::Handle<engine::Transform>> pieces(spawner_->SpawnedObjects().begin(),
                                                                spawner_->SpawnedObjects().end());
    world_->DestroyImmediate(spawner_->GetObject());
    for (const auto& piece : pieces) EXPECT_FALSE(piece) << "the pieces go with the spawner";
}

}  // namespace
}  // namespace singlelanedrivetest
}  // namespace kittest
