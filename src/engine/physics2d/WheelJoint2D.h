#pragma once
// A wheel on a sprung axle: the connected body turns freely about its anchor and slides along the axle against a
// spring, and a motor may drive it.

#include "engine/physics2d/Joint2D.h"

namespace engine::physics2d {

/// A motor's target speed in degrees a second (counter-clockwise, the wheel against the body) and the most torque
/// it may use to reach it.
struct JointMotor2D {
    static void Describe(engine::Type<JointMotor2D>& type);
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

/// The axle's spring: its direction in degrees in the body's frame (90 is straight up), its stiffness as a frequency
/// and how much it is damped (0 bounces for ever, 1 settles without overshoot).
struct JointSuspension2D {
    static void Describe(engine::Type<JointSuspension2D>& type);
    float angle = 90;
    float frequency = 2;
    float dampingRatio = 0.7f;
};

/// Sits on the vehicle's body; `connectedBody` is the wheel. Fields may change at any time, the motor's included.
class WheelJoint2D : public Joint2D {
public:
    static void Describe(engine::Type<WheelJoint2D>& type);

    bool useMotor = false;
    JointMotor2D motor;
    JointSuspension2D suspension;

    /// The wheel's turning speed against the body, in degrees a second; 0 before the joint is built.
    float JointSpeed() const;

protected:
    b2Joint* Create(b2World& world, b2Body& own, b2Body& other) override;
    void Apply(b2Joint& joint) override;
};

}  // namespace engine::physics2d
