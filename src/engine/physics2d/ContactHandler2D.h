#pragma once
// Contact and trigger hooks; a component that wants them also derives from ContactHandler2D.

#include <glm/glm.hpp>

#include "engine/scene/Handle.h"

namespace engine::physics2d {

class Collider2D;
class Rigidbody2D;

/// What a collision hook is told: the other collider, this side's collider and where they touch.
struct Collision2D {
    Handle<Collider2D> collider;       // the other one
    Handle<Collider2D> otherCollider;  // this side's
    Handle<Rigidbody2D> rigidbody;     // the other one's body, if any
    glm::vec2 point{0};
    glm::vec2 normal{0};  // from this side towards the other
    glm::vec2 relativeVelocity{0};
};

/// Hooks delivered after each physics step, in a fixed order, to the components of both colliders' objects
/// (and of their bodies' objects). They may destroy or deactivate objects.
class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
};

}  // namespace engine::physics2d
