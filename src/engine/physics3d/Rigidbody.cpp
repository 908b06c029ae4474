#include "engine/physics3d/Rigidbody.h"

#include "engine/data/Type.h"
#include "engine/physics3d/Simulation.h"

namespace engine::physics3d {

void Rigidbody::Describe(engine::Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("friction", &Rigidbody::friction)
        .Field("bounciness", &Rigidbody::bounciness)
        .Operation("AddImpulse", &Rigidbody::AddImpulse)
        .Operation("WakeUp", &Rigidbody::WakeUp);
}

Rigidbody::~Rigidbody() { Simulation::Instance().Remove(*this); }
void Rigidbody::OnEnable() { Simulation::Instance().Add(*this); }
void Rigidbody::OnDisable() { Simulation::Instance().Remove(*this); }

glm::vec3 Rigidbody::Velocity() const { return Simulation::Instance().Velocity(*this); }
void Rigidbody::SetVelocity(glm::vec3 velocity) { Simulation::Instance().SetVelocity(*this, velocity); }
glm::vec3 Rigidbody::AngularVelocity() const { return Simulation::Instance().AngularVelocity(*this); }
void Rigidbody::AddForce(glm::vec3 force) { Simulation::Instance().Push(*this, force, 0); }
void Rigidbody::AddImpulse(glm::vec3 impulse) { Simulation::Instance().Push(*this, impulse, 1); }
void Rigidbody::AddTorque(glm::vec3 torque) { Simulation::Instance().Push(*this, torque, 2); }
void Rigidbody::WakeUp() { Simulation::Instance().WakeUp(*this); }

}  // namespace engine::physics3d
