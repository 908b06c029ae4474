#pragma once
// A toy car on its own raycast wheels: each physics step it reads its steering, motor and speed multiplier, drives
// its body along its heading while a wheel is on the ground, turns it and spins and steers the wheels it shows.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::physics3d {

/// Sits beside the car's `Rigidbody`, which should have `freezeRotation` on and no friction: the car turns only as
/// it steers and slides only as its grip allows. Inputs are kept until set again, so a driver sets them every frame.
class ToyVehicle : public Component {
public:
    static void Describe(engine::Type<ToyVehicle>& type);

    /// -1 is full lock to the left, 1 to the right.
    void SetSteering(float steering);
    /// 1 drives forwards at full speed, -1 backwards, 0 lets it roll to a stop.
    void SetMotor(float motor);
    /// Times the top speed; 1 is normal.
    void SetSpeedMultiplier(float multiplier);
    float Steering() const { return steering_; }
    float Motor() const { return motor_; }
    float SpeedMultiplier() const { return multiplier_; }

    /// Units a second along the heading, negative when backing.
    float ForwardSpeed() const { return forwardSpeed_; }
    /// A wheel met the ground at the last physics step.
    bool IsGrounded() const { return grounded_; }

    std::vector<Handle<Transform>> frontWheels;  // steered and spun
    std::vector<Handle<Transform>> rearWheels;   // spun
    float wheelRadius = 0.3f;
    float suspension = 0.25f;  // how far below a wheel the ground may lie and still be met
    float topSpeed = 6;        // units a second at full motor and multiplier 1
    float acceleration = 8;    // units a second, each second, towards the speed asked for
    float braking = 12;        // the same when slowing or turning back
    float turnRate = 110;      // degrees a second at full lock, from half the top speed on
    float steerAngle = 28;     // how far the front wheels turn at full lock
    float grip = 0.85f;        // share of a sideways slide taken away at each step on the ground

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    bool WheelOnGround(const Transform& wheel) const;

    float steering_ = 0;
    float motor_ = 0;
    float multiplier_ = 1;
    float forwardSpeed_ = 0;
    float spin_ = 0;  // degrees the wheels have rolled
    bool grounded_ = false;
};

}  // namespace engine::physics3d
