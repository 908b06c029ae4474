/*
 * Moves a hand graphic to scene targets and triggers its animation, either once for a tap or in a
 * repeating routine for a drag. PlayNextTutorial steps through the list by counter and hands each
 * entry to PlayTutorial, which other code can also call with a step of its own. Both kinds of hint
 * get their positions from AimAt, which bridges canvas and world space. A drag is a routine plus a
 * tween on the hand's transform, so ending one means stopping both.
 */
#include "BexaBase/GameUtils/HandTutorialHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace BexaBase::GameUtils {

void HandTutorialHandler::Describe(engine::Type<HandTutorialHandler>& type) {
    type.Field("handAnimations", &HandTutorialHandler::handAnimations)
        .Field("touchPanel", &HandTutorialHandler::touchPanel)
        .Operation("PlayNextTutorial", &HandTutorialHandler::PlayNextTutorial)
        .Operation("HideTutorial", &HandTutorialHandler::HideTutorial)
        .Operation("TapAt", &HandTutorialHandler::TapAt);
}

void HandTutorialHandler::Awake() {
    handTransform_ = engine::Handle<engine::Transform>(&GetTransform());
    engine::Transform& t = GetTransform();
    // The animator is optional: without it ShowHand and the triggers do nothing and Showing stays
    // false.
    if (t.ChildCount() > 0 && t.Child(0).ChildCount() > 0)
        handAnimator_ =
            engine::Handle<engine::Animator>(t.Child(0).Child(0).GetObject().GetComponent<engine::Animator>());
    counter = 0;
    // Hides the animator's object two levels down, not this component's own, which has to go on
    // running the drag routine.
    ShowHand(false);
    if (touchPanel) touchPanel->SetActive(false);
}

void HandTutorialHandler::ShowHand(bool show) {
    if (handAnimator_) handAnimator_->GetObject().SetActive(show);
}

bool HandTutorialHandler::Showing() const { return handAnimator_ && handAnimator_->GetObject().ActiveSelf(); }

void HandTutorialHandler::StopDrag() {
    if (running_) StopRoutine(running_);
    running_ = {};
}

// With two steps, the first two calls play entries 0 and 1; the third and later ones hide the hand
// and the panel, and counter stays at 2.
void HandTutorialHandler::PlayNextTutorial() {
    tween::Kill(handTransform_);
    if (counter >= int(handAnimations.size())) {
        ShowHand(false);
        if (touchPanel) touchPanel->SetActive(false);
        return;
    }
    PlayTutorial(handAnimations[size_t(counter)]);
    ++counter;
}

// A tap dereferences its from transform at once, so that must be live. A drag passes its handles
// to the routine, which tests them itself.
void HandTutorialHandler::PlayTutorial(HandAnimation handAnimation) {
    ShowHand(true);
    StopDrag();
    // A drag hint's move still in flight would carry the new hint away.
    tween::Kill(handTransform_);
    switch (handAnimation.handTutorialType) {
        case HandTutorialType::Drag:
            running_ = StartRoutine(DragLoop(handAnimation.fromPositionTransform, handAnimation.toPositionTransform,
                                             handAnimation.duration));
            break;
        case HandTutorialType::Tap:
            TapAt(AimAt(*handAnimation.fromPositionTransform));
            break;
    }
}

// The routine is stopped before the tween is killed, so it cannot start another move. The counter
// is kept, and PlayNextTutorial carries on with the following step.
void HandTutorialHandler::HideTutorial() {
    StopDrag();
    tween::Kill(handTransform_);
    ShowHand(false);
    if (touchPanel) touchPanel->SetActive(false);
}

glm::vec3 HandTutorialHandler::AimAt(const engine::Transform& target) const {
    glm::vec3 point = target.Position();
    const bool targetOnCanvas = engine::Canvas::Of(target.GetObject()) != nullptr;
    if (targetOnCanvas)
        if (const auto* rect = target.GetObject().GetComponent<engine::UIRect>()) {
            const auto corners = rect->Corners();
            // Corners 0 and 2 are diagonal, so their average is the middle wherever the pivot
            // lies: (100, 100) and (300, 200) give (200, 150).
            point = glm::vec3((corners[0] + corners[2]) * 0.5f, point.z);
        }
    const bool handOnCanvas = engine::Canvas::Of(GetObject()) != nullptr;
    // Target and hand in the same space need no conversion. Without a main camera none is
    // possible, and the point is returned as it is.
    if (targetOnCanvas == handOnCanvas) return point;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return point;
    // The converted point keeps the hand's own depth, so the hand does not change its place in
    // front of or behind other things.
    const float z = handTransform_->Position().z;
    if (targetOnCanvas) {
        glm::vec3 world = camera->ScreenToWorld(glm::vec2(point));
        world.z = z;
        return world;
    }
    return glm::vec3(camera->WorldToScreen(point), z);
}

// Expects a position already in the hand's space and does not show the hand; PlayTutorial does
// that beforehand.
void HandTutorialHandler::TapAt(glm::vec3 position) {
    handTransform_->SetPosition(position);
    if (handAnimator_) handAnimator_->SetTrigger(kTapTrigger);
}

engine::Routine HandTutorialHandler::DragLoop(engine::Handle<engine::Transform> from,
                                              engine::Handle<engine::Transform> to, float duration) {
    // Read afresh on every pass, so the hint follows targets that move; one that is gone ends it.
    while (from && to) {
        handTransform_->SetPosition(AimAt(*from));
        if (handAnimator_) handAnimator_->SetTrigger(kDownTrigger);
        co_await engine::Seconds(kPressSeconds);
        // The target may have gone during the press, and the loop condition is not tested again
        // until the next pass.
        if (!to) break;
        tween::Move(handTransform_, AimAt(*to), duration).Ease(tween::InOutQuad);
        // Waits as long as the move takes, so the rest begins on arrival. With a duration of 1 a
        // pass lasts 0.3 + 1 + 1 = 2.3 seconds.
        co_await engine::Seconds(duration);
        co_await engine::Seconds(kRestSeconds);
    }
}

}  // namespace BexaBase::GameUtils
