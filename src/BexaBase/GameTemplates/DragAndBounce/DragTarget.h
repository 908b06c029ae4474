#pragma once
// Grabbing a body with the finger: a spring pulls the grabbed point after the finger, and letting go flings it.

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameTemplates::DragAndBounce {

/// A press on a collider of `dragLayers` that has a body ties a spring joint to the pressed point; the body keeps
/// its speed when the finger lifts. Drags without a held body raise nothing.
class DragTarget : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::DragHandler,
                   public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<DragTarget>& type);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    bool Holding() const { return bool(_targetJoint); }

    std::uint32_t dragLayers = 0xffffffffu;
    float damping = 1;
    float frequency = 5;
    engine::EventList<> onPointerDownEvent, onDragEvent, onPointerUpEvent;

private:
    glm::vec2 WorldPoint(glm::vec2 screen) const;

    engine::Handle<engine::physics2d::TargetJoint2D> _targetJoint;
};

}  // namespace BexaBase::GameTemplates::DragAndBounce
