/*
 * Carries the brush across a gap between two pieces. StartMove records the ends and marks the
 * mover busy; each Move call then advances by one frame's time until the brush arrives.
 */
#include "tracing/TraceBrushMover.h"

#include "engine/scene/World.h"

namespace Arclet {

void TraceBrushMover::StartMove(const GeometryData& from, glm::vec3 positionFrom, const GeometryData& to,
                                glm::vec3 positionTo) {
    TraceBrushMoverBase::StartMove(from, positionFrom, to, positionTo);
    if (BrushTransform) BrushTransform->SetPosition(From);
    // Points backwards, from To to From, which is why Move subtracts it. It keeps its full length,
    // so Speed 2 covers any distance in half a second.
    direction_ = From - To;
    totalDistance_ = glm::length(From - To);
}

void TraceBrushMover::Move() {
    if (!isBusy || !BrushTransform) return;
    if (!MoveStarted) {
        MoveStarted = true;
        if (OnMoveStarted) OnMoveStarted();
    }
    auto& brush = *BrushTransform;
    const float dt = engine::World::Current().Time().deltaTime;
    brush.SetPosition(brush.Position() - direction_ * dt * Speed);
    const float travelled = glm::length(From - brush.Position());
    if (FollowPath) {
        // A jump of no length turns straight to the path's angle rather than dividing by zero.
        const float angle = totalDistance_ > 0 ? Angle * travelled / totalDistance_ : Angle;
        const glm::vec3 e = brush.LocalEuler();
        brush.SetLocalEuler({e.x, e.y, angle});
    }
    // Distance is measured from the start, so an overshoot also counts as arrival and is snapped
    // to To.
    if (travelled >= totalDistance_) {
        brush.SetPosition(To);
        MoveStarted = false;
        // Cleared before the callback, so a handler that starts another move keeps its busy state.
        isBusy = false;
        if (OnMoveFinished) OnMoveFinished();
    }
}

}  // namespace Arclet
