/*
 * Builds a Box2D wheel joint from the component's fields and reads its speed back. Create fixes
 * the bodies, anchors, axis and collision flag, then calls Apply, which sets only the motor and
 * spring and so can run again on a built joint. Fields hold degrees and Box2D takes radians, so
 * values are converted on the way in and out.
 */
#include "engine/physics2d/WheelJoint2D.h"

#include <glm/gtc/constants.hpp>

#include "engine/data/Type.h"
#include "engine/physics2d/Simulation_b2.h"

namespace engine::physics2d {

namespace {
// Gives a unit vector: 0 degrees is (1, 0), 90 is (0, 1) but for rounding.
b2Vec2 Axis(float degrees) {
    const float a = glm::radians(degrees);
    return {std::cos(a), std::sin(a)};
}
}  // namespace

void JointMotor2D::Describe(engine::Type<JointMotor2D>& type) {
    type.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void JointSuspension2D::Describe(engine::Type<JointSuspension2D>& type) {
    type.Field("angle", &JointSuspension2D::angle)
        .Field("frequency", &JointSuspension2D::frequency)
        .Field("dampingRatio", &JointSuspension2D::dampingRatio);
}

void WheelJoint2D::Describe(engine::Type<WheelJoint2D>& type) {
    type.Base<Joint2D>()
        .Field("useMotor", &WheelJoint2D::useMotor)
        .Field("motor", &WheelJoint2D::motor)
        .Field("suspension", &WheelJoint2D::suspension);
}

float WheelJoint2D::JointSpeed() const {
    auto* joint = static_cast<b2WheelJoint*>(Simulation::Instance().JointOf(*this));
    return joint ? glm::degrees(joint->GetJointAngularSpeed()) : 0.0f;
}

b2Joint* WheelJoint2D::Create(b2World& world, b2Body& own, b2Body& other) {
    b2WheelJointDef def;
    // The order sets the sign: Box2D measures joint speed as B's rotation less A's, here the
    // wheel's against the vehicle's.
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA = ToB2(anchor);
    def.localAnchorB = ToB2(connectedAnchor);
    def.localAxisA = Axis(suspension.angle);
    def.collideConnected = enableCollision;
    auto* joint = static_cast<b2WheelJoint*>(world.CreateJoint(&def));
    Apply(*joint);
    return joint;
}

void WheelJoint2D::Apply(b2Joint& base) {
    auto& joint = static_cast<b2WheelJoint&>(base);
    // Box2D's setters wake the bodies only when a value really changes, so a parked car may still fall asleep.
    joint.EnableMotor(useMotor);
    // A motorSpeed of 180 becomes about 3.14 radians a second.
    joint.SetMotorSpeed(glm::radians(motor.motorSpeed));
    joint.SetMaxMotorTorque(motor.maxMotorTorque);
    SetSpring(joint, suspension.frequency, suspension.dampingRatio);
}

}  // namespace engine::physics2d
