#pragma once
// The 2D physics queries and settings, and the module's hook-up with the engine.

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace engine::physics2d {

class Collider2D;

inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// Which colliders a query sees.
struct ContactFilter2D {
    std::uint32_t layerMask = kAllLayers;
    bool useTriggers = true;
    bool Accepts(const Collider2D& collider) const;
};

/// Where a ray met a collider.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0};
    glm::vec2 normal{0};
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

/// Static entry to the 2D world. Every query first catches up with transform writes. Area queries list by lowest z,
/// then creation order; rays list nearest first.
class Physics2D {
public:
    static glm::vec2 Gravity();
    static void SetGravity(glm::vec2 gravity);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// "Default" is 0, "Layer_N" is N, "Interaction Layer" is 10 and "TouchInputLayer" 11; -1 for anything else.
    static int LayerFromName(std::string_view name);
    static std::uint32_t LayerMask(std::initializer_list<std::string_view> names);

    static Collider2D* OverlapPoint(glm::vec2 point, const ContactFilter2D& filter = {});
    static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, const ContactFilter2D& filter = {});
    static std::vector<Collider2D*> OverlapCircle(glm::vec2 center, float radius, const ContactFilter2D& filter = {});
    static std::vector<Collider2D*> OverlapBox(glm::vec2 center, glm::vec2 size, float degrees = 0,
                                               const ContactFilter2D& filter = {});
    /// The colliders that overlap `collider`, itself excluded.
    static std::vector<Collider2D*> OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter = {});
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = 1e6f,
                                const ContactFilter2D& filter = {});
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = 1e6f,
                                                const ContactFilter2D& filter = {});

    /// One step outside the frame (tools and tests); the world's own step runs this every 0.02 s.
    static void Simulate(float seconds);
    /// Brings the physics world up to date with transform writes now.
    static void SyncTransforms();
};

/// Registers the 2D physics components.
void Register();
/// A fresh 2D world for `world`, stepped in its physics stage.
void Install(World& world);

}  // namespace engine::physics2d
