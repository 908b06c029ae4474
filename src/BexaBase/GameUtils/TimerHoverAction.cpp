/*
 * Counts how long the dragged tool overlaps the container it was last dragged over, then raises
 * OnTimerEnd and that container's own event. OnDrag picks the container and Update does the
 * counting. Both share hoverCollider_, which equals selfCollider_ while nothing is being timed.
 */
#include "BexaBase/GameUtils/TimerHoverAction.h"

#include <stdexcept>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/scene/World.h"

namespace BexaBase::GameUtils {
namespace {

engine::Handle<Draggable> ToolOf(engine::Component& action) {
    auto* draggable = action.GetObject().GetComponent<Draggable>();
    if (!draggable) throw std::runtime_error("a hover action needs a draggable on its object");
    return engine::Handle<Draggable>(draggable);
}

}  // namespace

void TimerHoverAction::Describe(engine::Type<TimerHoverAction>& type) {
    type.Field("TimeInSeconds", &TimerHoverAction::TimeInSeconds)
        .Field("AutoResetPosition", &TimerHoverAction::AutoResetPosition)
        .Field("OnTimerEnd", &TimerHoverAction::OnTimerEnd);
}

void TimerHoverAction::Start() {
    draggable_ = ToolOf(*this);
    selfCollider_ = engine::Handle<engine::physics2d::Collider2D>(draggable_->GetInteractionCollider());
    // Marks the idle state that Timing() tests for, so Update does nothing until the first OnDrag.
    hoverCollider_ = selfCollider_;
}

void TimerHoverAction::OnDrag(Draggable&, Container& container) {
    auto* collider = container.GetInteractionCollider();
    if (collider == hoverCollider_.TryGet()) return;
    timeElapsed_ = 0;
    hoverCollider_ = engine::Handle<engine::physics2d::Collider2D>(collider);
    hoverEntity_ = engine::Handle<Container>(&container);
}

void TimerHoverAction::Update() {
    if (!Timing()) return;
    if (!hoverEntity_) {
        // The container is gone, so the timer goes idle.
        hoverCollider_ = selfCollider_;
        return;
    }
    if (!Overlap(selfCollider_, hoverCollider_)) {
        // The container stays chosen, so coming back counts from zero without another OnDrag.
        timeElapsed_ = 0;
        return;
    }
    timeElapsed_ += Time().deltaTime;
    // With frames of 0.25 s and TimeInSeconds 1, the fourth overlapping frame fires.
    if (timeElapsed_ < TimeInSeconds) return;
    engine::Handle<Container> timed = hoverEntity_;
    // Going idle before the events makes them fire once; a later OnDrag over the same container
    // starts a new count.
    hoverCollider_ = selfCollider_;
    OnTimerEnd.Raise();
    if (timed) timed->OnHoverInteractionEvent.Raise();
}

void TimerHoverAction::OnPointerUp(Draggable& draggable, Container*) {
    if (AutoResetPosition) draggable.ResetPosition(Draggable::ObjectResetType::ResetPosition, kReturnSeconds);
}

}  // namespace BexaBase::GameUtils
