/*
 * Lets a finger pick up an object, drag it and drop it on the cake. Creation links the object to
 * its root and registers it there; a press on a free object stores the pointer and the grab
 * offset, each update moves the object towards the finger and eases it onto a cake found along the
 * camera's pitch, and the release either fixes it to the cake or destroys it. Subclasses can
 * replace single steps, while draggingPointerId tells whether the object is free and which finger
 * may end the drag.
 */
#include "games/maker3d/IObject.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "games/maker3d/IOScrollingObject.h"
#include "games/maker3d/InteractiveSystem.h"
#include "platform/Log.h"

namespace pizzaMaker {
namespace {

using engine::physics3d::Collider;

/// The collider's box in world space, from its shape's local box.
void WorldBounds(Collider& collider, glm::vec3& lo, glm::vec3& hi) {
    const auto shape = collider.Shape();
    glm::vec3 a{0}, b{0};
    switch (shape.kind) {
        case engine::physics3d::ShapeDescription::Kind::Box:
            a = -shape.size * 0.5f, b = shape.size * 0.5f;
            break;
        case engine::physics3d::ShapeDescription::Kind::Sphere:
            a = glm::vec3(-shape.radius), b = -a;
            break;
        case engine::physics3d::ShapeDescription::Kind::Capsule:
            // The height covers the full length: radius 1 and height 4 along y give (-1, -2, -1)
            // to (1, 2, 1).
            a = glm::vec3(-shape.radius), a[shape.axis] = -shape.height * 0.5f, b = -a;
            break;
        default: {
            const engine::render3d::Mesh* mesh = shape.mesh.get();
            // A shape without its own mesh borrows the one its object renders; with neither, the
            // box shrinks to a point at the collider's centre.
            if (!mesh)
                if (auto* r = collider.GetObject().GetComponent<engine::render3d::MeshRenderer3D>())
                    mesh = r->CurrentMesh();
            if (mesh) a = mesh->BoundsMin(), b = mesh->BoundsMax();
        }
    }
    a += collider.center, b += collider.center;
    const auto& t = collider.GetTransform();
    // Starts inside out, so the first corner replaces both ends.
    lo = glm::vec3(1e30f), hi = glm::vec3(-1e30f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: 5 is binary 101 and takes b.x, a.y and b.z. All eight
        // are needed because a rotation can make any of them the extreme one.
        const glm::vec3 corner{(i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z};
        const glm::vec3 w = t.TransformPoint(corner);
        lo = glm::min(lo, w), hi = glm::max(hi, w);
    }
}

}  // namespace

void ColliderTag::Describe(engine::Type<ColliderTag>& type) { type.Field("tag", &ColliderTag::tag); }

bool ColliderTag::Has(const engine::Object& object, const std::string& tag) {
    auto* t = object.GetComponent<ColliderTag>();
    return t && t->tag == tag;
}

void IObject::Describe(engine::Type<IObject>& type) { type.Field("speedMultiplier", &IObject::speedMultiplier); }

uint64_t IObject::InstanceId(const engine::Component* collider) { return collider ? collider->Id() : 0; }

void IObject::OnDestroy() {
    // Withdraws the registration made in SetISystem.
    if (iSystem) iSystem->RemoveIObject(*this);
}

void IObject::CreationStep() {
    GetObject().SetLayer(kObjectLayer);
    SetISystem();
}

Collider* IObject::TouchCollider() {
    touchCollider = engine::Handle<Collider>(GetObject().GetComponent<Collider>());
    return touchCollider.TryGet();
}

Collider* IObject::MainCollider() {
    // The find is kept until its collider is gone. Children are tried only when the object itself
    // has none.
    if (!mainCollider) {
        Collider* c = GetObject().GetComponent<Collider>();
        if (!c) c = GetObject().GetComponentInChildren<Collider>(true);
        mainCollider = engine::Handle<Collider>(c);
    }
    return mainCollider.TryGet();
}

engine::physics2d::BoxCollider2D* IObject::ScrollingCollider() {
    if (!scrollingCollider)
        scrollingCollider = engine::Handle<engine::physics2d::BoxCollider2D>(
            GetObject().GetComponent<engine::physics2d::BoxCollider2D>());
    return scrollingCollider.TryGet();
}

glm::vec3 IObject::LocalPosition() const { return GetTransform().LocalPosition(); }
void IObject::SetLocalPosition(glm::vec3 p) { GetTransform().SetLocalPosition(p); }

// The edges are world coordinates of the enclosing box, so turning the object can change them.
// Without a collider each is 0, and so are the width and height.
float IObject::Left() {
    glm::vec3 lo{0}, hi{0};
    if (auto* c = MainCollider()) WorldBounds(*c, lo, hi);
    return lo.x;
}
float IObject::Right() {
    glm::vec3 lo{0}, hi{0};
    if (auto* c = MainCollider()) WorldBounds(*c, lo, hi);
    return hi.x;
}
float IObject::Top() {
    glm::vec3 lo{0}, hi{0};
    if (auto* c = MainCollider()) WorldBounds(*c, lo, hi);
    return hi.y;
}
float IObject::Bottom() {
    glm::vec3 lo{0}, hi{0};
    if (auto* c = MainCollider()) WorldBounds(*c, lo, hi);
    return lo.y;
}
float IObject::Width() { return Right() - Left(); }
float IObject::Height() { return Top() - Bottom(); }

void IObject::SetISystem() { SetISystem(GetObject().GetComponentInParent<InteractiveSystem>()); }

// An object with no root above it is not registered here, and dropping it ends in its destruction,
// since the cake is known only through the root.
void IObject::SetISystem(InteractiveSystem* system) {
    iSystem = engine::Handle<InteractiveSystem>(system);
    if (system) system->RegisterIObject(*this);
}

InteractiveSystem* IObject::GetISystem() const { return iSystem.TryGet(); }

uint64_t IObject::GetTouchableInstanceID() {
    if (GetObject().GetComponent<IOScrollingObject>()) return InstanceId(ScrollingCollider());
    return InstanceId(TouchCollider());
}

glm::vec3 IObject::ScreenToWorld(glm::vec2 screen) const {
    engine::Camera* camera = iSystem ? iSystem->Camera() : nullptr;
    if (!camera) return glm::vec3(0);
    const engine::Ray r = camera->ScreenRay(screen);
    // Moves the ray's start back by the near clip distance.
    return r.origin - r.direction * camera->nearClip;
}

glm::vec2 IObject::HeldPosition() {
    if (!targetData) return glm::vec2(0);
    // Copies the live touch into targetData. If the finger is not among the touches, the last
    // known position stands.
    for (const engine::Touch& t : engine::Input::Instance().Touches())
        if (t.id == targetData->pointerId) targetData->position = t.position;
    return targetData->position;
}

engine::Ray IObject::PitchedRay(glm::vec3 origin) const {
    engine::Camera* camera = iSystem ? iSystem->Camera() : nullptr;
    // Only the pitch is used: the camera's yaw and roll are left out, and a pitch of 0 gives a ray
    // straight along +z.
    const float pitch = camera ? camera->GetTransform().Euler().x : 0;
    const glm::vec3 direction = glm::normalize(engine::Transform::EulerToQuat({pitch, 0, 0}) * glm::vec3(0, 0, 1));
    return {origin, direction};
}

void IObject::HoldPointer(const PointerData& e) {
    touchPoint = ScreenToWorld(e.position);
    // Keeps the gap between object and finger, so the object does not jump to the finger when
    // grabbed.
    offset = GetTransform().Position() - touchPoint;
    prevPos = currPos = GetTransform().Position();
    targetData = e;
    draggingPointerId = e.pointerId;
}

IObject* IObject::OnPointerDown(const PointerData& e) {
    pallettePosition = LocalPosition();
    // While a finger holds this object, null leaves a further press to the next candidate.
    if (!IsFree()) return nullptr;
    HoldPointer(e);
    StartRoutine(OnTap());
    return this;
}

void IObject::IUpdate() {
    if (!targetData) return;
    touchPoint = ScreenToWorld(HeldPosition());
    if (IsFree()) return;
    currPos = touchPoint + offset;
    speed = currPos - prevPos;
    auto& t = GetTransform();
    // Taken before the move, so the next frame's speed is measured from where the object stood
    // ahead of this step.
    prevPos = t.Position();
    const float dt = Time().deltaTime;
    // With a speed of 1, a multiplier of 10 and a 0.02 second frame the step is 0.2 units, so the
    // object trails the finger rather than snapping to it.
    OnPositionUpdate(t.Position() + speed * speedMultiplier * dt);
    OnHover();
}

glm::vec3 IObject::OnPositionUpdate(glm::vec3 position) {
    GetTransform().SetPosition(position);
    return position;
}

IObject* IObject::OnPointerUp(const PointerData& e) {
    // A finger that does not hold this object gets null, which lets the dispatcher go on to other
    // candidates.
    if (draggingPointerId != e.pointerId) return nullptr;
    draggingPointerId = EMPTY;
    targetData.reset();
    OnInteractee();
    return this;
}

engine::Routine IObject::OnTap() {
    auto still = [this] {
        const glm::vec3 d = LocalPosition() - pallettePosition;
        return glm::dot(d, d) < kSamePlace;
    };
    if (still()) {
        co_await engine::Seconds(0.1);
        if (still()) co_await engine::NextFrame();
    }
}

void IObject::OnInteractee() {
    ray = PitchedRay(GetTransform().Position());
    hitInfo = engine::physics3d::Physics3D::Raycast(ray.origin, ray.direction, kCastDistance, kDropMask);
    engine::Object* cake = iSystem ? iSystem->GetTargetObj() : nullptr;
    if (hitInfo && cake && ColliderTag::Has(hitInfo.collider->GetObject(), "Cake")) {
        const float h = Height();
        GetTransform().SetParent(&cake->GetTransform());
        // Raised by half the height so that the underside rests on the surface: a hit at y 2 and a
        // height of 1 give 2.5. This takes the object's position to be its middle.
        GetTransform().SetPosition({hitInfo.point.x, hitInfo.point.y + h / 2, hitInfo.point.z});
        return;
    }
    // Missing the cake discards the object. It leaves the registry first, so no further pointer is
    // offered to it.
    if (iSystem) iSystem->RemoveIObject(*this);
    Destroy(GetObject());
}

void IObject::OnHover() {
    ray = PitchedRay(GetTransform().Position());
    const auto hit = engine::physics3d::Physics3D::Raycast(ray.origin, ray.direction, kCastDistance, kObjectMask);
    if (!hit || !ColliderTag::Has(hit.collider->GetObject(), "Cake")) return;
    const float h = Height();
    const glm::vec3 target{hit.point.x, hit.point.y + h / 2, hit.point.z};
    // A 0.02 second frame goes 1 percent of the way, which keeps the pull gentle; the clamp stops
    // a frame longer than 2 seconds from overshooting.
    const float t = std::clamp(Time().deltaTime * 0.5f, 0.0f, 1.0f);
    auto& tr = GetTransform();
    tr.SetPosition(glm::mix(tr.Position(), target, t));
    // The tilt fades by the same share, so the object levels out as it nears the surface.
    tr.SetEuler(glm::mix(tr.Euler(), glm::vec3(0), t));
}

}  // namespace pizzaMaker
