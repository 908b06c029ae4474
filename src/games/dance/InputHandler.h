#pragma once
// A dance card's touch: the dancer takes the card's move, and the card says it was pressed.

#include <memory>

#include "engine/animation/Clip.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace TapOnAnimation {

/// On each card, beside its collider.
class InputHandler : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Type<InputHandler>& type);

    void SetAnimationClip(std::shared_ptr<const engine::Clip> clip) { animationClip = std::move(clip); }
    /// Brings the hidden fixed cards back after `time` seconds; nothing in the drifting modes.
    void FixedPositionSpawner(float time);
    void OnPointerDown(engine::PointerEvent& e) override;

    std::shared_ptr<const engine::Clip> animationClip;
    engine::EventList<> PointerDownEvent;
    engine::EventList<> OnEnableEvent;

protected:
    void OnEnable() override { OnEnableEvent.Raise(); }
};

}  // namespace TapOnAnimation
