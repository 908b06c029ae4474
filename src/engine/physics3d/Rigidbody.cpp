/*
 * Holds a body's settings and passes each motion call on to the Simulation, which owns the Bullet
 * body and its velocities. That Bullet body exists only while the component is enabled and has a
 * collider with a shape; without one, velocities read as zero and pushes are lost.
 */
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/physics3d/Simulation.h"
#include "engine/scene/Transform.h"

namespace engine::physics3d {

void Rigidbody::Describe(engine::Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("friction", &Rigidbody::friction)
        .Field("bounciness", &Rigidbody::bounciness)
        .Field("freezePosition", &Rigidbody::freezePosition)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Operation("AddImpulse", &Rigidbody::AddImpulse)
        .Operation("AddTorqueImpulse", &Rigidbody::AddTorqueImpulse)
        .Operation("WakeUp", &Rigidbody::WakeUp)
        .Operation("Sleep", &Rigidbody::Sleep);
}

Rigidbody::~Rigidbody() { Simulation::Instance().Remove(*this); }
void Rigidbody::OnEnable() { Simulation::Instance().Add(*this); }
void Rigidbody::OnDisable() { Simulation::Instance().Remove(*this); }

glm::vec3 Rigidbody::Velocity() const { return Simulation::Instance().Velocity(*this); }
void Rigidbody::SetVelocity(glm::vec3 velocity) { Simulation::Instance().SetVelocity(*this, velocity); }
glm::vec3 Rigidbody::AngularVelocity() const { return Simulation::Instance().AngularVelocity(*this); }
// The last argument tells Push what the vector is: 0 a force, 1 an impulse, 2 a torque, 3 a torque
// impulse.
void Rigidbody::AddForce(glm::vec3 force) { Simulation::Instance().Push(*this, force, 0); }
void Rigidbody::AddImpulse(glm::vec3 impulse) { Simulation::Instance().Push(*this, impulse, 1); }
void Rigidbody::AddTorque(glm::vec3 torque) { Simulation::Instance().Push(*this, torque, 2); }
void Rigidbody::AddTorqueImpulse(glm::vec3 impulse) { Simulation::Instance().Push(*this, impulse, 3); }
void Rigidbody::SetAngularVelocity(glm::vec3 degreesPerSecond) {
    Simulation::Instance().SetAngularVelocity(*this, degreesPerSecond);
}
void Rigidbody::WakeUp() { Simulation::Instance().WakeUp(*this); }
void Rigidbody::Sleep() { Simulation::Instance().Sleep(*this); }
bool Rigidbody::IsSleeping() const { return Simulation::Instance().IsSleeping(*this); }

void Rigidbody::AddExplosionForce(float force, glm::vec3 origin, float radius, float upwardsModifier, bool asImpulse) {
    constexpr float kAtCentre = 1e-5f;
    // Direction and fading are measured from the lowered origin, but the radius test below uses
    // the true one.
    const glm::vec3 from = origin - glm::vec3(0, upwardsModifier, 0);
    const glm::vec3 offset = GetTransform().Position() - from;
    const float distance = glm::length(offset);
    // Also keeps a zero radius out of the division below.
    if (radius <= 0 || glm::length(GetTransform().Position() - origin) > radius) return;
    // A body right at the lowered origin has no direction to be pushed in, so it goes straight up.
    const glm::vec3 direction = distance > kAtCentre ? offset / distance : glm::vec3(0, 1, 0);
    // A body 2 away with radius 4 gets 1 - 2/4 = 0.5 of the force. The lowered origin can lie
    // further off than the radius; the cap then gives 0 instead of a pull inwards.
    const float falloff = 1 - std::min(distance / radius, 1.0f);
    const glm::vec3 push = direction * force * falloff;
    if (asImpulse)
        AddImpulse(push);
    else
        AddForce(push);
}

}  // namespace engine::physics3d
