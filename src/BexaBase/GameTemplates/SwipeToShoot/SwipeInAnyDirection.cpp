/*
 * Follows touch 0 from press to lift and raises an event when it ended far enough from where it
 * landed. Update reads the touches first and then moves the trail to the newest end point, so a
 * derived class that overrides Update must still call this one.
 */
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeInAnyDirection.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::SwipeToShoot {

void SwipeInAnyDirection::Describe(engine::Type<SwipeInAnyDirection>& type) {
    type.Field("swipeTrail", &SwipeInAnyDirection::swipeTrail)
        .Field("onSwipedInAnyDirectionEvent", &SwipeInAnyDirection::onSwipedInAnyDirectionEvent)
        .Field("onSwipeStarted", &SwipeInAnyDirection::onSwipeStarted);
}

void SwipeInAnyDirection::Awake() {
    if (swipeTrail) swipeTrail->SetActive(false);
    Camera = engine::Handle<engine::Camera>(engine::Camera::Main());
}

void SwipeInAnyDirection::Update() {
    DetectSwipe();
    if (_isSwiping && swipeTrail) swipeTrail->GetTransform().SetPosition(WorldPoint(EndTouchPosition));
}

glm::vec3 SwipeInAnyDirection::WorldPoint(glm::vec2 screen) const {
    // Without a camera, every screen point maps to the world origin.
    if (!Camera) return {0, 0, 0};
    glm::vec3 at = Camera->ScreenToWorld(screen);
    at.z = 0;
    return at;
}

void SwipeInAnyDirection::DetectSwipe() {
    // The mouse is the first finger, so one path serves both.
    for (const engine::Touch& t : engine::Input::Instance().Touches()) {
        if (t.id != 0) continue;
        switch (t.phase) {
            case engine::TouchPhase::Began:
                Press(t.position);
                break;
            case engine::TouchPhase::Moved:
                EndTouchPosition = t.position;
                break;
            case engine::TouchPhase::Ended:
                // The position of the ending touch is not read; the last move sets the end of the
                // swipe.
                Lift();
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
}

void SwipeInAnyDirection::Press(glm::vec2 at) {
    _isSwiping = true;
    StartTouchPosition = EndTouchPosition = at;
    if (swipeTrail) {
        swipeTrail->GetTransform().SetPosition(WorldPoint(at));
        swipeTrail->SetActive(true);
    }
    onSwipeStarted.Raise();
}

void SwipeInAnyDirection::Lift() {
    // Must run before the flag is cleared, because the check returns at once when no swipe is in
    // progress.
    CheckSwipeDirection();
    _isSwiping = false;
    if (swipeTrail) swipeTrail->SetActive(false);
}

void SwipeInAnyDirection::CheckSwipeDirection() {
    if (!_isSwiping) return;
    const glm::vec2 travel = EndTouchPosition - StartTouchPosition;
    // From (100, 100) to (130, 140) is exactly 50 and does not count; to (160, 180) is 100 and
    // gives the direction (0.6, 0.8). This also keeps a zero vector away from normalize.
    if (glm::length(travel) <= MinSwipeDistance) return;
    SwipeDirection = glm::normalize(travel);
    onSwipedInAnyDirectionEvent.Raise();
}

}  // namespace BexaBase::GameTemplates::SwipeToShoot
