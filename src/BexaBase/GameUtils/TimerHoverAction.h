#pragma once
// Raises an event once the tool has rested over one container for a set time.

#include "BexaBase/GameUtils/HoverAction.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameUtils {

/// Times the last hovered container; leaving it restarts the count, and timing goes on after the finger lifts.
class TimerHoverAction : public HoverAction {
public:
    static void Describe(engine::Type<TimerHoverAction>& type);

    void OnPointerDown(Draggable&) override {}
    void OnDrag(Draggable& draggable, Container& container) override;
    void OnPointerUp(Draggable& draggable, Container* container) override;

    bool Timing() const { return hoverCollider_ != selfCollider_; }

    float TimeInSeconds = 1;
    bool AutoResetPosition = false;
    engine::EventList<> OnTimerEnd;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<Draggable> draggable_;
    engine::Handle<engine::physics2d::Collider2D> selfCollider_, hoverCollider_;
    engine::Handle<Container> hoverEntity_;
    float timeElapsed_ = 0;
};

}  // namespace BexaBase::GameUtils
