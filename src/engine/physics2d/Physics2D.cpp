/*
 * Answers 2D physics queries and settings by passing them to the one shared Simulation, so nothing
 * here holds state. The work done on this side is small: testing a collider against a filter,
 * turning layer names into numbers and masks, and building the Box2D shape and placement for
 * circle and box queries. Single-result calls take the front of a list the simulation has already
 * sorted. Install ties the simulation to a world's fixed physics step, and Register makes the
 * component types known to the registry.
 */
#include "engine/physics2d/Physics2D.h"

#include <charconv>

#include "engine/data/Type.h"
#include "engine/physics2d/Simulation_b2.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine::physics2d {

namespace {
constexpr std::string_view kLayerPrefix = "Layer_";
// The layers known by name besides "Default": the kit's interaction colliders and the 3D games' drag surfaces.
constexpr std::pair<std::string_view, int> kNamedLayers[] = {{"Interaction Layer", 10}, {"TouchInputLayer", 11}};
}  // namespace

bool ContactFilter2D::Accepts(const Collider2D& collider) const {
    if (collider.isTrigger && !useTriggers) return false;
    const int layer = collider.GetObject().Layer();
    // The range check must come before the shift, since shifting a 32-bit value by 32 or more is
    // undefined. With layerMask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
    if (layer < 0 || layer >= kLayerCount) return false;
    return (layerMask >> layer) & 1u;
}

glm::vec2 Physics2D::Gravity() { return Simulation::Instance().Gravity(); }
void Physics2D::SetGravity(glm::vec2 gravity) { Simulation::Instance().SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Simulation::Instance().IgnoreLayers(layerA, layerB, ignore);
}

// A layer outside 0 to 31 reads as not ignored here, while trying to set one throws.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !Simulation::Instance().LayersCollide(layerA, layerB);
}

int Physics2D::LayerFromName(std::string_view name) {
    if (name == "Default") return 0;
    for (const auto& [named, layer] : kNamedLayers)
        if (name == named) return layer;
    if (!name.starts_with(kLayerPrefix)) return -1;
    const std::string_view digits = name.substr(kLayerPrefix.size());
    int layer = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), layer);
    // Takes only a whole number in range: "Layer_12" gives 12, while "Layer_" (no digits),
    // "Layer_3x" (trailing text) and "Layer_32" (too large) give -1.
    if (error != std::errc() || end != digits.data() + digits.size() || layer < 0 || layer >= kLayerCount) return -1;
    return layer;
}

// Unknown names add no bit, so a list of nothing but unknown names gives 0, a mask that accepts no
// layer. "Default" with "Layer_3" gives 1 + 8 = 9.
std::uint32_t Physics2D::LayerMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names)
        if (int layer = LayerFromName(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, const ContactFilter2D& filter) {
    auto all = Simulation::Instance().OverlapPoint(point, filter);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, const ContactFilter2D& filter) {
    return Simulation::Instance().OverlapPoint(point, filter);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(glm::vec2 center, float radius, const ContactFilter2D& filter) {
    // Written as a negation so that a NaN radius, like a zero or negative one, becomes a point
    // query.
    if (!(radius > 0)) return Simulation::Instance().OverlapPoint(center, filter);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set({center.x, center.y}, 0);
    return Simulation::Instance().Overlap(circle, at, filter, nullptr);
}

std::vector<Collider2D*> Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float degrees,
                                               const ContactFilter2D& filter) {
    const glm::vec2 half = glm::abs(size) * 0.5f;
    // Box2D needs a box with real thickness. If either half side is within the slop, only the
    // centre is tested, so a size of (0, 4) does not find what lies 1 unit above it.
    if (!(half.x > b2_linearSlop) || !(half.y > b2_linearSlop))
        return Simulation::Instance().OverlapPoint(center, filter);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    b2Transform at;
    at.Set({center.x, center.y}, glm::radians(degrees));
    return Simulation::Instance().Overlap(box, at, filter, nullptr);
}

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter) {
    return Simulation::Instance().OverlapCollider(collider, filter);
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, const ContactFilter2D& filter) {
    auto all = Simulation::Instance().Raycast(origin, direction, distance, filter);
    // No hit gives a default result, whose null collider makes it test false.
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                const ContactFilter2D& filter) {
    return Simulation::Instance().Raycast(origin, direction, distance, filter);
}

void Physics2D::Simulate(float seconds) { Simulation::Instance().Step(seconds); }
void Physics2D::SyncTransforms() { Simulation::Instance().Sync(); }

void Register() {
    auto& registry = Registry::Instance();
    registry.Add<PhysicsMaterial2D>("Engine.PhysicsMaterial2D");
    registry.Add<Collider2D>("Engine.Collider2D");
    registry.Add<BoxCollider2D>("Engine.BoxCollider2D");
    registry.Add<CircleCollider2D>("Engine.CircleCollider2D");
    registry.Add<PolygonCollider2D>("Engine.PolygonCollider2D");
    registry.Add<EdgeCollider2D>("Engine.EdgeCollider2D");
    registry.Add<Rigidbody2D>("Engine.Rigidbody2D");
    registry.Add<JointMotor2D>("Engine.JointMotor2D");
    registry.Add<JointSuspension2D>("Engine.JointSuspension2D");
    registry.Add<Joint2D>("Engine.Joint2D");
    registry.Add<WheelJoint2D>("Engine.WheelJoint2D");
    registry.Add<TargetJoint2D>("Engine.TargetJoint2D");
}

void Install(World& world) {
    // Drops the Box2D state left from before; components already registered stay known and are
    // rebuilt by the next sync.
    Simulation::Instance().Reset();
    world.AddStage(Stage::PhysicsStep, [] { Simulation::Instance().Step(float(Clock::kFixedStep)); });
}

}  // namespace engine::physics2d
