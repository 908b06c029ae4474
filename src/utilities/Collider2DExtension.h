#pragma once
// Overlap of 2D collider bounds.

#include <glm/vec3.hpp>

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
};

}  // namespace utilities
