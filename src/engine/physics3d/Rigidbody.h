#pragma once
// A 3D body: the colliders on its object and its descendants move with it, under gravity, forces and impulses,
// or, when kinematic, only as its transform is written.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::physics3d {

class Rigidbody : public Component {
public:
    static void Describe(engine::Type<Rigidbody>& type);
    ~Rigidbody() override;

    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    /// Degrees a second about each axis.
    glm::vec3 AngularVelocity() const;
    void AddForce(glm::vec3 force);            // for the next step
    void AddImpulse(glm::vec3 impulse);        // a change of momentum now
    void AddTorque(glm::vec3 torque);          // for the next step
    void AddTorqueImpulse(glm::vec3 impulse);  // a change of spin now
    /// Degrees a second about each axis.
    void SetAngularVelocity(glm::vec3 degreesPerSecond);
    void WakeUp();
    /// Stops it until something touches or pushes it; a sleeping body costs the step nothing.
    void Sleep();
    bool IsSleeping() const;
    /// A push away from `origin`, fading to nothing at `radius`; `upwardsModifier` lowers the origin by that much,
    /// which throws things up as well as out. Nothing beyond the radius.
    void AddExplosionForce(float force, glm::vec3 origin, float radius, float upwardsModifier = 0,
                           bool asImpulse = false);

    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.5f;
    float bounciness = 0;
    /// Contacts do not move or turn a frozen body; its transform writes still do.
    bool freezePosition = false;
    bool freezeRotation = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::physics3d
