#pragma once
// A walker's upright capsule: it goes where it is told, slides along what stands in its way, keeps its feet on the
// ground and never leaves its area.

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::physics3d {

/// `Move` takes a step across the ground: a wall or a post met on the way takes off the part of the step that goes
/// into it, and the rest slides along it. The feet follow the ground up and down by at most `stepOffset`; a step
/// that would leave the ground (off an edge) keeps only the part along the edge, or with `keepToEdges` off goes on
/// over it and starts to fall. A step with an upward part lifts it off the ground (a jump): in the air it goes where
/// it is told, up and down too, stopped by what it meets, until a step downwards brings its feet onto the ground
/// again. With `bounded`, the capsule stays whole inside the rectangle `areaMin` to `areaMax` (world x and z). Its
/// own colliders and those under it, and all triggers, are never in the way.
class CharacterController : public Component {
public:
    static void Describe(Type<CharacterController>& type);
    static constexpr int kSlides = 3;
    static constexpr float kSmallest = 1e-5f;

    /// Moves by `motion` (world space) and returns how far it went.
    glm::vec3 Move(glm::vec3 motion);
    bool IsGrounded() const { return grounded_; }
    /// The middle of the capsule in world space.
    glm::vec3 Middle() const;

    float radius = 0.5f;
    float height = 2;
    glm::vec3 center{0, 1, 0};  // the capsule's middle in the object's own space
    float skinWidth = 0.04f;    // kept between the capsule and what it meets
    float stepOffset = 0.4f;    // the most the feet go up or down in one step to stay on the ground
    bool keepToEdges = true;
    bool bounded = false;
    glm::vec2 areaMin{-10, -10};
    glm::vec2 areaMax{10, 10};
    std::uint32_t layerMask = kAllLayers;

private:
    glm::vec3 Slide(glm::vec3 middle, glm::vec3 step) const;
    glm::vec3 Bound(glm::vec3 middle) const;
    /// A step on the ground, and one through the air, from `start` (the capsule's middle); each returns the new middle.
    glm::vec3 Walk(glm::vec3 start, glm::vec3 motion);
    glm::vec3 Fly(glm::vec3 start, glm::vec3 motion);
    /// Where the feet would stand under `middle`, if there is ground within `reach` below the capsule's bottom.
    bool GroundUnder(glm::vec3 middle, float reach, float& feet) const;

    bool grounded_ = false;
    bool airborne_ = false;  // lifted off, or gone over an edge, and not landed yet
};

}  // namespace engine::physics3d
