#pragma once
// An animated hand that shows a child what to do: tap here, or drag from here to there.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameUtils {

enum class HandTutorialType { Tap, Drag };

/// One hint step.
struct HandAnimation {
    static void Describe(engine::Type<HandAnimation>& type) {
        type.Field("handTutorialType", &HandAnimation::handTutorialType)
            .Field("fromPositionTransform", &HandAnimation::fromPositionTransform)
            .Field("toPositionTransform", &HandAnimation::toPositionTransform)
            .Field("duration", &HandAnimation::duration);
    }
    HandTutorialType handTutorialType = HandTutorialType::Tap;
    engine::Handle<engine::Transform> fromPositionTransform;
    engine::Handle<engine::Transform> toPositionTransform;  // not read for a tap
    float duration = 1;
};

/// Plays hint steps one after another, or one on demand; the hand graphic's animator sits two levels below.
class HandTutorialHandler : public engine::Component {
public:
    static void Describe(engine::Type<HandTutorialHandler>& type);

    static constexpr const char* kTapTrigger = "TAP";
    static constexpr const char* kDownTrigger = "DOWN";
    static constexpr double kPressSeconds = 0.3;
    static constexpr double kRestSeconds = 1;

    void PlayNextTutorial();
    void PlayTutorial(HandAnimation handAnimation);
    void HideTutorial();
    void TapAt(glm::vec3 position);

    bool Showing() const;
    bool Dragging() const { return bool(running_); }
    /// Where the hand goes to point at a target: a target on a canvas is met at its rectangle's middle, and a point
    /// in screen space is carried into the world when the hand is in the world (or the other way round).
    glm::vec3 AimAt(const engine::Transform& target) const;

    std::vector<HandAnimation> handAnimations;
    int counter = 0;
    engine::Handle<engine::Object> touchPanel;

protected:
    void Awake() override;

private:
    engine::Routine DragLoop(engine::Handle<engine::Transform> from, engine::Handle<engine::Transform> to,
                             float duration);
    void ShowHand(bool show);
    void StopDrag();

    engine::Handle<engine::Transform> handTransform_;
    engine::Handle<engine::Animator> handAnimator_;
    engine::RoutineHandle running_;
};

}  // namespace BexaBase::GameUtils

GILVO_ENUM_NAMES(BexaBase::GameUtils::HandTutorialType, "Tap", "Drag")
