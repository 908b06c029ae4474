#pragma once
// 3D colliders: a box, sphere, capsule or mesh on a scene object, on its nearest ancestor's body or standing alone.

#include <glm/glm.hpp>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}
namespace engine::render3d {
class Mesh;
}

namespace engine::physics3d {

class Rigidbody;

/// What the simulation builds a collider's shape from, in the collider's local space (before scale).
struct ShapeDescription {
    enum class Kind { Box, Sphere, Capsule, Mesh, ConvexMesh };
    Kind kind = Kind::Box;
    glm::vec3 size{1};
    float radius = 0.5f;
    float height = 2;
    int axis = 1;  // a capsule's length: 0 x, 1 y, 2 z
    std::shared_ptr<const render3d::Mesh> mesh;
};

/// Base of the 3D colliders.
class Collider : public Component {
public:
    static void Describe(engine::Type<Collider>& type);
    ~Collider() override;

    virtual ShapeDescription Shape() const = 0;
    /// The body this collider is part of, if one is on its object or an ancestor.
    Rigidbody* AttachedRigidbody() const;
    /// Call after changing the shape's fields or mesh: rebuilt on the next query or step.
    void ShapeChanged();
    unsigned ShapeVersion() const { return shapeVersion_; }

    bool isTrigger = false;
    glm::vec3 center{0};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned shapeVersion_ = 1;
};

class BoxCollider : public Collider {
public:
    static void Describe(engine::Type<BoxCollider>& type);
    ShapeDescription Shape() const override;
    glm::vec3 size{1};
};

/// Scaled by the largest axis.
class SphereCollider : public Collider {
public:
    static void Describe(engine::Type<SphereCollider>& type);
    ShapeDescription Shape() const override;
    float radius = 0.5f;
};

/// Lies along its `direction` axis (0 x, 1 y, 2 z; upright by default); `height` includes the round ends.
class CapsuleCollider : public Collider {
public:
    static void Describe(engine::Type<CapsuleCollider>& type);
    ShapeDescription Shape() const override;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
};

/// A triangle mesh (static, concave allowed) or its convex hull. With no mesh of its own it takes the one drawn on
/// its object. Ray hits on a triangle mesh report the texture coordinates there.
class MeshCollider : public Collider {
public:
    static void Describe(engine::Type<MeshCollider>& type);
    ShapeDescription Shape() const override;
    std::shared_ptr<const render3d::Mesh> mesh;
    bool convex = false;
};

}  // namespace engine::physics3d
