// The toy car drives along its heading at its top speed times the multiplier, turns the way it is steered only
// while rolling, backs up, rolls to a stop when let go, and does nothing with its motor in the air.

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/ToyVehicle.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace toyvehicletest {
namespace {

using engine::physics3d::ToyVehicle;

class ToyVehicleTest : public EngineFixture {
protected:
    /// A flat yard, and a car standing on it facing +z with four wheels at its corners.
    ToyVehicle& Car(bool withGround = true) {
        // Without the yard there is no collider under the car, which is how the airborne test
        // keeps it off the ground.
        if (withGround) {
            engine::Object& ground = world_->CreateObject("Ground");
            // One unit thick and centred half a unit down, so the top face lies at y = 0.
            ground.GetTransform().SetPosition({0, -0.5f, 0});
            ground.AddComponent<engine::physics3d::BoxCollider>().size = {200, 1, 200};
        }
        engine::Object& car = world_->CreateObject("Car");
        // The box is 0.6 high, so its underside starts at 0.5 - 0.3 = 0.2 and the car drops a
        // little before resting with its centre at 0.3.
        car.GetTransform().SetPosition({0, 0.5f, 0});
        car.AddComponent<engine::physics3d::BoxCollider>().size = {1, 0.6f, 1.6f};
        auto& body = car.AddComponent<engine::physics3d::Rigidbody>();
        // Contacts cannot tip the car, and with no friction the box slides over the yard instead
        // of dragging against the speed being measured.
        body.freezeRotation = true;
        body.friction = 0;
        auto& vehicle = car.AddComponent<ToyVehicle>();
        for (float x : {-0.5f, 0.5f})
            for (float z : {-0.6f, 0.6f}) {
                // A wheel gets a transform but no collider, so the box alone carries the car. The
                // sign of z sorts them: 0.6 goes to the front list, -0.6 to the rear.
                engine::Object& wheel = world_->CreateObject("Wheel", &car.GetTransform());
                wheel.GetTransform().SetLocalPosition({x, -0.2f, z});
                (z > 0 ? vehicle.frontWheels : vehicle.rearWheels).push_back(&wheel.GetTransform());
            }
        vehicle.topSpeed = 5;
        return vehicle;
    }
    static glm::vec3 At(const ToyVehicle& car) { return car.GetTransform().Position(); }
};

TEST_F(ToyVehicleTest, DrivesAheadAtTopSpeedTimesTheMultiplierAndRollsToAStopWhenLetGo) {
    ToyVehicle& car = Car();
    car.SetMotor(1);
    Frames(120);
    EXPECT_TRUE(car.IsGrounded());
    EXPECT_NEAR(5, car.ForwardSpeed(), 0.05f);
    EXPECT_GT(At(car).z, 6);
    EXPECT_NEAR(0, At(car).x, 0.01f) << "straight on with no steering";

    car.SetSpeedMultiplier(2);
    Frames(120);
    EXPECT_NEAR(10, car.ForwardSpeed(), 0.1f);

    car.SetMotor(0);
    Frames(120);
    EXPECT_NEAR(0, car.ForwardSpeed(), 0.01f);
    // Kept for two checks: the car must not creep over the next 30 frames, and reversing must
    // bring it below this z.
    const float stopped = At(car).z;
    Frames(30);
    EXPECT_NEAR(stopped, At(car).z, 0.01f);

    car.SetMotor(-1);
    // Back to 1, since the 2 set earlier would scale the reverse speed to -10 instead of -5.
    car.SetSpeedMultiplier(1);
    Frames(120);
    EXPECT_NEAR(-5, car.ForwardSpeed(), 0.05f);
    EXPECT_LT(At(car).z, stopped);
    EXPECT_NEAR(0.3f, At(car).y, 0.05f) << "it stays on the yard, resting on its box";
}

TEST_F(ToyVehicleTest, TurnsTheWaySteeredOnlyWhileRollingAndShowsItOnTheFrontWheels) {
    ToyVehicle& car = Car();
    car.SetSteering(1);
    Frames(60);
    EXPECT_NEAR(0, car.GetTransform().Euler().y, 0.01f) << "standing still it does not turn";
    EXPECT_NEAR(28, car.frontWheels[0]->LocalEuler().y, 0.01f);
    EXPECT_NEAR(0, car.rearWheels[0]->LocalEuler().y, 0.01f);

    car.SetMotor(1);
    Frames(40);
    EXPECT_GT(At(car).x, 0.1f) << "steered right, it goes right";
    EXPECT_GT(car.GetTransform().Euler().y, 10);
    // Rules out a left turn if angles are reported from 0 to 360: ten degrees left would read 350,
    // which also passes the check above.
    EXPECT_LT(car.GetTransform().Euler().y, 180);

    car.SetSteering(-5);  // clamped to full lock the other way
    EXPECT_EQ(-1, car.Steering());
    // Read after the steering changes but before a frame runs, so it still holds the heading
    // reached by turning right.
    const float heading = car.GetTransform().Euler().y;
    Frames(20);
    EXPECT_LT(car.GetTransform().Euler().y, heading);
    EXPECT_NEAR(0, car.GetTransform().Euler().x, 0.01f) << "it never tips";
    EXPECT_NE(0, car.rearWheels[0]->LocalEuler().x) << "the wheels roll";
}

TEST_F(ToyVehicleTest, InTheAirTheMotorDoesNothing) {
    ToyVehicle& car = Car(false);
    car.SetMotor(1);
    car.SetSteering(1);
    Frames(30);
    EXPECT_FALSE(car.IsGrounded());
    // Falling changes only y; any motor thrust would show along z, the way the car faces.
    EXPECT_NEAR(0, At(car).z, 1e-4f);
    EXPECT_LT(At(car).y, 0) << "it falls";
    EXPECT_NEAR(0, car.GetTransform().Euler().y, 1e-3f);
}

}  // namespace
}  // namespace toyvehicletest
}  // namespace enginetest
