#pragma once
// Overlap of 2D collider bounds, and copying one collider's shape onto another.

#include <glm/vec3.hpp>

namespace engine::physics2d {
class Collider2D;
}

namespace utilities {

/// World bounds of a collider: centre and half sizes.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};
};

/// Stateless collider helpers.
class Collider2DExtension {
public:
    /// The depth `a` is taken to span on z, so that 2D shapes at any sensible depth meet.
    static constexpr float kDepthReach = 999.f;

    /// Overlap on x and y, touching edges included; on z `a` spans [-kDepthReach, kDepthReach].
    static bool IsOverlapping(const Bounds& a, const Bounds& b);
    /// The same test on the colliders' world bounds.
    static bool IsOverlapping(const engine::physics2d::Collider2D& a, const engine::physics2d::Collider2D& b);

    /// Copies the shape by the exact kind of `source` (a box's size, a circle's radius, a polygon's points; any
    /// other kind copies no shape) and always the offset. A `dest` of another kind than a box, circle or polygon
    /// `source` throws std::invalid_argument and is left as it was.
    static void CopyFrom(engine::physics2d::Collider2D& dest, const engine::physics2d::Collider2D& source);
};

}  // namespace utilities
