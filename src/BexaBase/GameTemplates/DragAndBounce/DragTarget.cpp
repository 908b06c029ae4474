/*
 * Lets a pointer drag a physics body by the exact point that was pressed. A press finds a collider
 * and adds a spring joint to its body, drags move the joint's target, and release destroys the
 * joint. The joint handle is the shared state: while it is empty, OnDrag does nothing.
 */
#include "BexaBase/GameTemplates/DragAndBounce/DragTarget.h"

#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::DragAndBounce {

void DragTarget::Describe(engine::Type<DragTarget>& type) {
    type.Field("dragLayers", &DragTarget::dragLayers)
        .Field("damping", &DragTarget::damping)
        .Field("frequency", &DragTarget::frequency)
        .Field("onPointerDownEvent", &DragTarget::onPointerDownEvent)
        .Field("onDragEvent", &DragTarget::onDragEvent)
        .Field("onPointerUpEvent", &DragTarget::onPointerUpEvent);
}

glm::vec2 DragTarget::WorldPoint(glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? glm::vec2(camera->ScreenToWorld(screen)) : screen;
}

void DragTarget::OnPointerDown(engine::PointerEvent& e) {
    const glm::vec2 at = WorldPoint(e.position);
    engine::physics2d::ContactFilter2D filter;
    filter.layerMask = dragLayers;
    if (auto* collider = engine::physics2d::Physics2D::OverlapPoint(at, filter)) {
        if (auto* body = collider->AttachedRigidbody()) {
            // The earlier joint has to go first, since the handle remembers just one and the old
            // spring would keep pulling.
            if (_targetJoint) Destroy(*_targetJoint);
            auto& joint = body->GetObject().AddComponent<engine::physics2d::TargetJoint2D>();
            joint.dampingRatio = damping;
            joint.frequency = frequency;
            // The body's own frame turns and moves with it but does not scale.
            const float r = -glm::radians(body->Rotation());
            const glm::vec2 d = at - body->Position();
            // Turns the offset back by the body's angle to get a local anchor. For a body at (2,
            // 3) rotated 90 degrees and pressed at (2, 4), d is (0, 1) and the anchor becomes (1,
            // 0).
            joint.anchor = {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
            // Starting the target at the pressed point leaves the spring unstretched, so the body
            // doesn't jump.
            joint.target = at;
            _targetJoint = engine::Handle<engine::physics2d::TargetJoint2D>(&joint);
        }
    }
    // Raised even when the press caught no body, as is the release event.
    onPointerDownEvent.Raise();
}

void DragTarget::OnDrag(engine::PointerEvent& e) {
    if (!_targetJoint) return;
    _targetJoint->target = WorldPoint(e.position);
    onDragEvent.Raise();
}

void DragTarget::OnPointerUp(engine::PointerEvent&) {
    if (_targetJoint) Destroy(*_targetJoint);
    // Clearing the handle makes Holding() false at once, whenever the joint itself is removed.
    _targetJoint.Reset();
    onPointerUpEvent.Raise();
}

}  // namespace BexaBase::GameTemplates::DragAndBounce
