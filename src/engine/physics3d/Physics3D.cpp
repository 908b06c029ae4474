/*
 * Passes the static physics calls on to the one Simulation and hooks the module up with the
 * registry and the world's physics stage. Gravity scopes share a list in the simulation, oldest
 * first, through which a scope that ends early hands its saved gravity to the next.
 */
#include "engine/physics3d/Physics3D.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/Simulation.h"
#include "engine/physics3d/ToyVehicle.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace engine::physics3d {

glm::vec3 Physics3D::Gravity() { return Simulation::Instance().Gravity(); }
void Physics3D::SetGravity(glm::vec3 gravity) { Simulation::Instance().SetGravity(gravity); }

// The old gravity is read in the initializer, before SetGravity overwrites it.
GravityScope::GravityScope(glm::vec3 gravity) : previous_(Physics3D::Gravity()) {
    Simulation::Instance().GravityScopes().push_back(this);
    Physics3D::SetGravity(gravity);
}

GravityScope::~GravityScope() {
    // Say A found -9.81 and set -3, then B found -3 and set -1. If A goes first, B's `previous_`
    // becomes -9.81 and -1 stays in force; when B goes, -9.81 returns.
    auto& scopes = Simulation::Instance().GravityScopes();
    const auto it = std::find(scopes.begin(), scopes.end(), this);
    if (it == scopes.end()) return;
    if (std::next(it) == scopes.end())
        Physics3D::SetGravity(previous_);
    else
        (*std::next(it))->previous_ = previous_;  // a later scope still holds the world: it gives back ours
    scopes.erase(it);
}

// Layers are named as for 2D physics.
std::uint32_t Physics3D::LayerMask(std::initializer_list<std::string_view> names) {
    return physics2d::Physics2D::LayerMask(names);
}

RaycastHit Physics3D::Raycast(glm::vec3 origin, glm::vec3 direction, float distance, std::uint32_t layerMask,
                              bool hitTriggers) {
    // Gathers and sorts all hits just as RaycastAll does, then keeps the nearest. A miss gives a
    // hit with a null collider, which tests false.
    auto all = Simulation::Instance().Raycast(origin, direction, distance, layerMask, hitTriggers);
    return all.empty() ? RaycastHit{} : all.front();
}

std::vector<RaycastHit> Physics3D::RaycastAll(glm::vec3 origin, glm::vec3 direction, float distance,
                                              std::uint32_t layerMask, bool hitTriggers) {
    return Simulation::Instance().Raycast(origin, direction, distance, layerMask, hitTriggers);
}

void Physics3D::Simulate(float seconds) { Simulation::Instance().Step(seconds); }
bool Physics3D::ComputePenetration(const Collider& a, const Collider& b, glm::vec3* direction, float* distance) {
    // Results land in locals first, so the caller's values stay as they were when nothing
    // overlaps, and either pointer may be null.
    glm::vec3 d{0};
    float depth = 0;
    if (!Simulation::Instance().Penetration(a, b, d, depth)) return false;
    if (direction) *direction = d;
    if (distance) *distance = depth;
    return true;
}

void Physics3D::SyncTransforms() { Simulation::Instance().Sync(); }

void Register() {
    auto& registry = Registry::Instance();
    registry.Add<Collider>("Engine.Collider");
    registry.Add<BoxCollider>("Engine.BoxCollider");
    registry.Add<SphereCollider>("Engine.SphereCollider");
    registry.Add<CapsuleCollider>("Engine.CapsuleCollider");
    registry.Add<MeshCollider>("Engine.MeshCollider");
    registry.Add<Rigidbody>("Engine.Rigidbody");
    registry.Add<ToyVehicle>("Engine.ToyVehicle");
    registry.Add<CharacterController>("Engine.CharacterController");
}

void Install(World& world) {
    // The simulation outlives a world, so entries, touching pairs and gravity of the one before
    // are dropped first.
    Simulation::Instance().Reset();
    world.AddStage(Stage::PhysicsStep, [] { Simulation::Instance().Step(float(Clock::kFixedStep)); });
}

}  // namespace engine::physics3d
