#pragma once
// The Bullet world behind the 3D physics components (private to the module; Bullet stays in the source file).

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/physics3d/Physics3D.h"

namespace engine {
class Services;
}

namespace engine::physics3d {

class Collider;
class Rigidbody;
}  // namespace engine::physics3d

namespace engine {
class Transform;
}

namespace engine::physics3d {

/// The one 3D world; components register while enabled and are synchronised lazily with their transforms.
class Simulation {
public:
    static Simulation& Instance();
    ~Simulation();

    /// Drops everything; registered components rebuild on the next sync.
    void Reset();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(Rigidbody& body);
    void Remove(const Rigidbody& body);

    /// Applies transform writes and shape changes.
    void Sync();
    /// One step: sync, simulate, write dynamic bodies back to their transforms, report contacts and triggers.
    void Step(float seconds);

    std::vector<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float distance, std::uint32_t layerMask,
                                    bool hitTriggers);

    /// Whether two enabled colliders overlap where their transforms stand now, and how to move `a` out of `b`.
    bool Penetration(const Collider& a, const Collider& b, glm::vec3& direction, float& distance);
    /// The first solid collider an upright capsule meets on its way from `from` to `to` (its middle), skipping
    /// triggers and the colliders of `ignore` and everything under it; the distance is along the way.
    RaycastHit CapsuleCast(glm::vec3 from, glm::vec3 to, float radius, float height, std::uint32_t layerMask,
                           const Transform* ignore);

    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(glm::vec3 gravity);
    /// The living gravity scopes, oldest first.
    std::vector<GravityScope*>& GravityScopes() { return gravityScopes_; }

    glm::vec3 Velocity(const Rigidbody& body);
    void SetVelocity(const Rigidbody& body, glm::vec3 velocity);
    glm::vec3 AngularVelocity(const Rigidbody& body);
    void Push(const Rigidbody& body, glm::vec3 amount, int kind);  // 0 force, 1 impulse, 2 torque, 3 spin impulse
    void SetAngularVelocity(const Rigidbody& body, glm::vec3 degreesPerSecond);
    void WakeUp(const Rigidbody& body);
    void Sleep(const Rigidbody& body);
    bool IsSleeping(const Rigidbody& body);

private:
    friend class engine::Services;
    Simulation();
    struct Impl;
    /// The physics world, made on first need: a run with no 3D bodies never pays for one.
    Impl& Sim();
    std::unique_ptr<Impl> impl_;
    glm::vec3 gravity_{0, -9.81f, 0};
    std::vector<GravityScope*> gravityScopes_;
};

}  // namespace engine::physics3d
