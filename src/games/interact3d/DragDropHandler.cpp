/*
 * Moves an object along a surface under the finger and decides on release whether it touches its
 * target. Awake prepares a child with a collider and a CollisionDetection; OnDrag places the
 * object where the camera ray hits, and OnPointerUp looks for the target's interaction collider
 * among the child's contacts. One class plays both roles: a drop target ignores the pointer and
 * only lends its collider and its CorrectEvent. Awake must have run on both objects before a drop
 * can count as correct.
 */
#include "games/interact3d/DragDropHandler.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaCore3d {

using namespace engine::physics3d;

void DragDropHandler::Describe(engine::Type<DragDropHandler>& type) {
    type.Field("DropTarget", &DragDropHandler::DropTarget)
        .Field("IsDropTarget", &DragDropHandler::IsDropTarget)
        .Field("TouchInputLayer", &DragDropHandler::TouchInputLayer)
        .Field("TouchOffset", &DragDropHandler::TouchOffset)
        .Field("IsDraggable", &DragDropHandler::IsDraggable)
        .Field("PointerDownEvent", &DragDropHandler::PointerDownEvent)
        .Field("DragEvent", &DragDropHandler::DragEvent)
        .Field("CorrectEvent", &DragDropHandler::CorrectEvent)
        .Field("IncorrectEvent", &DragDropHandler::IncorrectEvent)
        .Operation("SetIsDropTarget", &DragDropHandler::SetIsDropTarget);
}

namespace {

/// Far past anything a scene holds: the drag ray has no length of its own.
constexpr float kUnlimited = 1e4f;

/// A collider of the same kind and shape as `own` on `child`.
Collider* CopyShape(const Collider& own, engine::Object& child) {
    // Stays null for a collider of a kind not listed below; the child then gets no collider, and
    // its owner's GetInteractionCollider returns null.
    Collider* copy = nullptr;
    if (auto* box = dynamic_cast<const BoxCollider*>(&own)) {
        auto& c = child.AddComponent<BoxCollider>();
        c.size = box->size;
        copy = &c;
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&own)) {
        auto& c = child.AddComponent<SphereCollider>();
        c.radius = sphere->radius;
        copy = &c;
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&own)) {
        auto& c = child.AddComponent<CapsuleCollider>();
        c.radius = capsule->radius;
        c.height = capsule->height;
        c.direction = capsule->direction;
        copy = &c;
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&own)) {
        auto& c = child.AddComponent<MeshCollider>();
        c.mesh = mesh->mesh;
        c.convex = mesh->convex;
        copy = &c;
    }
    if (!copy) return nullptr;
    copy->center = own.center;
    copy->isTrigger = own.isTrigger;
    // Comes after the last field is written, so the change is reported with the final size, centre
    // and trigger flag in place.
    copy->ShapeChanged();
    return copy;
}

/// A kinematic body without gravity, so a target's interaction collider meets what is dragged into it.
void MakeTargetBody(engine::Object& child) {
    // A body already on the child is reused and only has its settings changed.
    auto* body = child.GetComponent<Rigidbody>();
    if (!body) body = &child.AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

}  // namespace

// The child is found by its exact name, and one is built only if no child has it. A prepared child
// should bring its own Collider and CollisionDetection, because nothing is added to it here;
// without the latter each accepted release ends in IncorrectEvent.
void DragDropHandler::Awake() {
    _selfCollider = GetObject().GetComponent<Collider>();
    for (engine::Object* child : GetTransform().ChildObjects()) {
        if (child->Name() != INTERACTION_COLLIDER) continue;
        // A prepared child is used as it is.
        _interactionObject = child;
        _interactionCollider = child->GetComponent<Collider>();
        _collisionDetection = child->GetComponent<CollisionDetection>();
        _mainCamera = engine::Camera::Main3D();
        return;
    }
    engine::Object& child = CreateObject(std::string(INTERACTION_COLLIDER), &GetTransform());
    child.GetTransform().SetLocalPosition(glm::vec3(0));
    child.GetTransform().SetLocalScale(glm::vec3(1));
    child.SetLayer(engine::physics2d::Physics2D::LayerFromName(INTERACTION_LAYER));
    _interactionObject = child;
    _collisionDetection = child.AddComponent<CollisionDetection>();
    if (const Collider* own = _selfCollider.TryGet()) _interactionCollider = CopyShape(*own, child);
    if (IsDropTarget) MakeTargetBody(child);
    _mainCamera = engine::Camera::Main3D();
}

void DragDropHandler::SetIsDropTarget(bool value) {
    // Stored before the child is looked up, so a call made ahead of Awake still counts: Awake
    // reads the flag when it builds the child.
    IsDropTarget = value;
    engine::Object* child = _interactionObject.TryGet();
    if (!child) return;
    Rigidbody* body = child->GetComponent<Rigidbody>();
    if (value && !body) MakeTargetBody(*child);
    if (!value && body) Destroy(*body);
}

void DragDropHandler::OnPointerDown(engine::PointerEvent&) {
    if (Ignores()) return;
    PointerDownEvent.Raise();
}

void DragDropHandler::OnDrag(engine::PointerEvent& e) {
    if (Ignores()) return;
    const engine::Camera* camera = _mainCamera.TryGet();
    if (!camera) return;
    // One bit per layer: indices 8 and 10 give 256 + 1024 = 1280. Names with a negative index are
    // skipped, as shifting by a negative amount is undefined.
    std::uint32_t mask = 0;
    for (const std::string& layer : TouchInputLayer)
        if (const int index = engine::physics2d::Physics2D::LayerFromName(layer); index >= 0) mask |= 1u << index;
    const engine::Ray ray = camera->ScreenRay(e.position);
    const RaycastHit hit = Physics3D::Raycast(ray.origin, ray.direction, kUnlimited, mask);
    // Off the surface the object stays where it last was, and no DragEvent is raised.
    if (!hit) return;
    GetTransform().SetPosition(hit.point + TouchOffset);
    // Position and normal are both set before DragEvent, so its listeners can read the new values.
    NormalVector = hit.normal;
    DragEvent.Raise();
}

void DragDropHandler::OnPointerUp(engine::PointerEvent&) {
    if (Ignores()) return;
    DragDropHandler* target = DropTarget.TryGet();
    const CollisionDetection* contacts = _collisionDetection.TryGet();
    // A missing target, a missing contact list or a target without an interaction collider all
    // fall through to IncorrectEvent.
    if (target && contacts && contacts->DetectCollision(target->GetInteractionCollider())) {
        CorrectEvent.Raise();
        target->CorrectEvent.Raise();
        return;
    }
    IncorrectEvent.Raise();
}

}  // namespace BexaCore3d
