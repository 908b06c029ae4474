/*
 * Registers each 2D joint with the simulation under its serial while it is enabled; the Box2D
 * joint is built later, when a sync finds both bodies, so the component holds no pointer to it.
 */
#include "engine/physics2d/Joint2D.h"

#include "engine/data/Type.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/Simulation_b2.h"

namespace engine::physics2d {

std::uint64_t NextSerial();

void Joint2D::Describe(engine::Type<Joint2D>& type) {
    type.Field("connectedBody", &Joint2D::connectedBody)
        .Field("anchor", &Joint2D::anchor)
        .Field("connectedAnchor", &Joint2D::connectedAnchor)
        .Field("enableCollision", &Joint2D::enableCollision);
}

Joint2D::Joint2D() : serial_(NextSerial()) {}
// Repeats OnDisable's removal for a joint destroyed while still registered; an unknown serial is
// ignored.
Joint2D::~Joint2D() { Simulation::Instance().RemoveJoint(*this); }

void Joint2D::OnEnable() { Simulation::Instance().AddJoint(*this); }
void Joint2D::OnDisable() { Simulation::Instance().RemoveJoint(*this); }

b2Vec2 Joint2D::ToB2(glm::vec2 v) { return {v.x, v.y}; }

void Joint2D::SpringOf(b2Joint& joint, float frequency, float dampingRatio, float& stiffness, float& damping) {
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
}

// Asking can itself build the joint, because JointOf syncs when none exists yet.
bool Joint2D::Live() const { return Simulation::Instance().JointOf(*this) != nullptr; }

}  // namespace engine::physics2d
