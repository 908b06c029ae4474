#pragma once
// 2D colliders: a shape on a scene object, on its nearest ancestor's body or on a static body of its own.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::physics2d {

class Rigidbody2D;

/// Surface response of a collider: friction and bounciness (0 = none, 1 = fully elastic).
struct PhysicsMaterial2D {
    static void Describe(engine::Type<PhysicsMaterial2D>& type);
    float friction = 0.4f;
    float bounciness = 0;
    // Contacts slower than this along their normal (units a second) do not bounce: a slow drifter that meets a wall
    // at a glancing angle would otherwise lose its push off it and slide along it. The lower of two colliders' holds.
    float bounceThreshold = 1;
};

/// An axis-aligned box in world space; z comes from the collider's transform.
struct Bounds2D {
    glm::vec3 center{0};
    glm::vec3 extents{0};
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    bool Contains(glm::vec2 p) const;
    bool Intersects2D(const Bounds2D& other) const;
};

/// One convex piece, circle or line segment of a collider's outline, in the collider's local space (offset applied).
struct ShapePiece {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Polygon;
    glm::vec2 center{0};
    float radius = 0;
    std::vector<glm::vec2> points;
};

/// Base of the 2D colliders; each kind describes its outline as convex pieces.
class Collider2D : public Component {
public:
    static void Describe(engine::Type<Collider2D>& type);
    Collider2D();
    ~Collider2D() override;

    /// The outline in local space, split into convex pieces.
    virtual std::vector<ShapePiece> Pieces() const = 0;

    /// The union of the built fixtures' boxes; the transform's position with no extent when there are none.
    Bounds2D Bounds() const;
    /// The body this collider is part of, if it is on one of the object's or its ancestors'.
    Rigidbody2D* AttachedRigidbody() const;
    /// True when the world point lies inside (synchronised with the transform first).
    bool OverlapPoint(glm::vec2 point) const;

    std::uint64_t Serial() const { return serial_; }

    bool isTrigger = false;
    glm::vec2 offset{0};
    PhysicsMaterial2D material;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t serial_;
};

/// A box of `size` centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(engine::Type<BoxCollider2D>& type);
    std::vector<ShapePiece> Pieces() const override;
    glm::vec2 size{1};
};

/// A circle of `radius` centred on `offset`; scaled by the larger of the two axes.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(engine::Type<CircleCollider2D>& type);
    std::vector<ShapePiece> Pieces() const override;
    float radius = 0.5f;
};

/// A simple polygon outline, concave allowed; split into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(engine::Type<PolygonCollider2D>& type);
    std::vector<ShapePiece> Pieces() const override;
    std::vector<glm::vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

/// A line through `points`, solid from both sides: ground, walls and ramps with no inside. A point never lies in it.
class EdgeCollider2D : public Collider2D {
public:
    static void Describe(engine::Type<EdgeCollider2D>& type);
    std::vector<ShapePiece> Pieces() const override;
    std::vector<glm::vec2> points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine::physics2d
