#pragma once
// Contact and trigger hooks of 3D physics; a component that wants them also derives from ContactHandler.

#include <glm/glm.hpp>
#include <vector>

namespace engine::physics3d {

class Collider;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;  // the other one
    Rigidbody* rigidbody = nullptr;
    std::vector<glm::vec3> points;
    glm::vec3 normal{0};  // pointing away from the other collider
    glm::vec3 relativeVelocity{0};
};

/// Called in the physics steps, on the components of each collider's object and of its body's object.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

}  // namespace engine::physics3d
