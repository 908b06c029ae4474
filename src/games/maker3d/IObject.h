#pragma once
// The base of every interactive object of the pizza maker: the pointer protocol, finger following, and the drop
// and hover casts along the camera's pitch.

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {
template <class T>
class Type;
namespace physics3d {
class Collider;
}
namespace physics2d {
class BoxCollider2D;
}
}  // namespace engine

namespace pizzaMaker {

class InteractiveSystem;

/// A pointer as the pizza maker sees it: which finger, and where it is now (virtual pixels from the bottom left).
struct PointerData {
    int pointerId = 0;
    glm::vec2 position{0};
};

/// A name on an object that the casts read: "Cake", "UpperSurface".
class ColliderTag : public engine::Component {
public:
    static void Describe(engine::Type<ColliderTag>& type);
    static bool Has(const engine::Object& object, const std::string& tag);
    std::string tag;
};

/// Registers with the root under its collider's id and answers the pointers the root offers it.
class IObject : public engine::Component {
public:
    static constexpr int EMPTY = -999;
    static void Describe(engine::Type<IObject>& type);

    virtual engine::physics3d::Collider* MainCollider();
    virtual engine::physics2d::BoxCollider2D* ScrollingCollider();
    /// The follow step's new position; the default puts the object there.
    virtual glm::vec3 OnPositionUpdate(glm::vec3 position);
    virtual void IUpdate();
    /// Non-null claims the pointer.
    virtual IObject* OnPointerDown(const PointerData& e);
    virtual IObject* OnPointerUp(const PointerData& e);
    virtual engine::Routine OnTap();
    virtual void OnInteractee();
    virtual void OnHover();

    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 p);
    engine::physics3d::Collider* TouchCollider();
    float Left();
    float Right();
    float Top();
    float Bottom();
    float Width();
    float Height();

    void SetISystem();
    void SetISystem(InteractiveSystem* system);
    InteractiveSystem* GetISystem() const;
    /// The registry key: the scrolling collider's id for the scrolling listener, else the touch collider's.
    uint64_t GetTouchableInstanceID();
    /// The collider's (2D or 3D) stable id; 0 for none.
    static uint64_t InstanceId(const engine::Component* collider);
    bool IsFree() const { return draggingPointerId == EMPTY; }
    /// The pointer's world point on the camera's plane (depth 0).
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    /// Where this object's held pointer is now.
    glm::vec2 HeldPosition();

    engine::Handle<InteractiveSystem> iSystem;
    int draggingPointerId = EMPTY;
    std::optional<PointerData> targetData;
    glm::vec3 offset{0}, speed{0}, prevPos{0}, currPos{0}, touchPoint{0}, pallettePosition{0};
    glm::vec3 speedMultiplier{10, 10, 10};
    engine::physics3d::RaycastHit hitInfo;
    engine::Ray ray;

protected:
    void Awake() override { CreationStep(); }
    void Start() override { FirstFrameStep(); }
    void OnDestroy() override;
    virtual void CreationStep();
    virtual void FirstFrameStep() {}
    /// The shared drop and hover ray: from the object along the camera's pitch.
    engine::Ray PitchedRay(glm::vec3 origin) const;
    /// Records the press as the default behaviour does, without the tap routine.
    void HoldPointer(const PointerData& e);

    engine::Handle<engine::physics3d::Collider> touchCollider, mainCollider;
    engine::Handle<engine::physics2d::BoxCollider2D> scrollingCollider;
};

/// Mask value 9: layers 0 and 3, what the drop cast looks at.
inline constexpr std::uint32_t kDropMask = 9;
/// Layer 9 only, what the hover cast and the input cast look at.
inline constexpr std::uint32_t kObjectMask = 1u << 9;
inline constexpr int kObjectLayer = 9;
inline constexpr int kScrollingLayer = 8;
inline constexpr float kCastDistance = 50;
/// Squared distance below which two positions count as equal.
inline constexpr float kSamePlace = 1e-10f;

}  // namespace pizzaMaker
