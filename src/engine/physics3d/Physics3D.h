#pragma once
// The 3D physics queries and settings, and the module's hook-up with the engine.

#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace engine::physics3d {

class Collider;

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// Where a ray met a collider. For a mesh collider, the triangle and the texture coordinates there.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    int triangle = -1;
    int submesh = -1;
    glm::vec2 textureCoord{0};   // UV0 of the mesh at the hit
    glm::vec2 textureCoord2{0};  // UV1
    explicit operator bool() const { return collider != nullptr; }
};

/// Static entry to the 3D world. Every query first catches up with transform writes. Rays list nearest first, ties
/// in the order the colliders were enabled; they hit triggers unless told not to, never a disabled collider, and
/// never the convex collider they start inside.
class Physics3D {
public:
    static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 gravity);
    /// Named as for 2D physics: "Default" is 0, "Layer_N" is N, "Interaction Layer" 10, "TouchInputLayer" 11.
    static std::uint32_t LayerMask(std::initializer_list<std::string_view> names);

    static RaycastHit Raycast(glm::vec3 origin, glm::vec3 direction, float distance = 1e4f,
                              std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float distance = 1e4f,
                                              std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);

    /// Whether `a` and `b` overlap at their transforms' poses now (enabled colliders with a shape; a triangle mesh
    /// meets only convex shapes). When they do, `direction` (a unit vector) and `distance` move `a` out of `b`.
    static bool ComputePenetration(const Collider& a, const Collider& b, glm::vec3* direction = nullptr,
                                   float* distance = nullptr);

    /// One step outside the frame (tools and tests); the world's own step runs this every 0.02 s.
    static void Simulate(float seconds);
    static void SyncTransforms();
};

/// World gravity held while it lives: made, it sets `gravity`; gone, it gives back the gravity it found. A scene's
/// component that needs a gravity of its own keeps one for its life, so every later scene has the usual one again.
/// Scopes given back out of order leave the gravity of the latest one still living.
class GravityScope {
public:
    explicit GravityScope(glm::vec3 gravity);
    ~GravityScope();
    GravityScope(const GravityScope&) = delete;
    GravityScope& operator=(const GravityScope&) = delete;

private:
    glm::vec3 previous_;  // what to give back, handed on to the next scope when this one goes first
};

/// Registers the 3D physics components.
void Register();
/// A fresh 3D world for `world`, stepped in its physics stage.
void Install(World& world);

}  // namespace engine::physics3d
