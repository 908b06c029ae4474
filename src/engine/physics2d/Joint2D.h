#pragma once
// What every 2D joint shares: the body it sits on, the body it ties that to (or the world), and the points where.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace engine {
template <class T>
class Type;
}

namespace engine::physics2d {

class Rigidbody2D;
class Simulation;

/// Ties the body on this object (or, without one, on its nearest ancestor that has one) to `connectedBody`, or to a
/// fixed point of the world when none is named. The joint is built once both bodies exist and is dropped when either
/// goes; a body that went is not replaced by the world.
class Joint2D : public Component {
public:
    static void Describe(engine::Type<Joint2D>& type);
    Joint2D();
    ~Joint2D() override;

    Handle<Rigidbody2D> connectedBody;
    glm::vec2 anchor{0};           // on this object's body, in its own frame
    glm::vec2 connectedAnchor{0};  // on the connected body, in its frame; a world point when there is none
    bool enableCollision = false;  // may the two bodies still collide

    /// Is the joint built in the physics world now?
    bool Live() const;
    std::uint64_t Serial() const { return serial_; }

protected:
    friend class Simulation;
    void OnEnable() override;
    void OnDisable() override;
    /// Builds the joint between this object's body and the other (the world's ground body when none is named).
    virtual b2Joint* Create(b2World& world, b2Body& own, b2Body& other) = 0;
    /// Brings a built joint up to date with the fields; runs before every step.
    virtual void Apply(b2Joint&) {}

    static b2Vec2 ToB2(glm::vec2 v);
    /// Sets a joint's spring to `frequency` (Hz) and `dampingRatio` for the masses of its two bodies.
    template <class J>
    static void SetSpring(J& joint, float frequency, float dampingRatio) {
        float stiffness = 0, damping = 0;
        SpringOf(joint, frequency, dampingRatio, stiffness, damping);
        joint.SetStiffness(stiffness);
        joint.SetDamping(damping);
    }

private:
    static void SpringOf(b2Joint& joint, float frequency, float dampingRatio, float& stiffness, float& damping);
    std::uint64_t serial_;
};

}  // namespace engine::physics2d
