/*
 * Follows the first touch from its start to its end and raises events by direction. Update keeps
 * the start point for the whole swipe and the last point for the movement between updates;
 * FingerUpdate gets the latter while the finger is down, CompletedSwipe the former when it lifts.
 * The two kinds of event are switched on separately.
 */
#include "games/recipe/CookingSwipeSetup.h"

#include "engine/input/Input.h"

namespace _CookingGame::Scripts::UtilityScripts {

void CookingSwipeSetup::Describe(engine::Type<CookingSwipeSetup>& type) {
    type.Field("_threshold", &CookingSwipeSetup::_threshold)
        .Field("_useSingleSwipeEvents", &CookingSwipeSetup::_useSingleSwipeEvents)
        .Field("OnSwipeUp", &CookingSwipeSetup::OnSwipeUp)
        .Field("OnSwipeDown", &CookingSwipeSetup::OnSwipeDown)
        .Field("OnSwipeRight", &CookingSwipeSetup::OnSwipeRight)
        .Field("OnSwipeLeft", &CookingSwipeSetup::OnSwipeLeft)
        .Field("_useSwipingEvents", &CookingSwipeSetup::_useSwipingEvents)
        .Field("_swipingDirection", &CookingSwipeSetup::_swipingDirection)
        .Field("SwipingUpEvent", &CookingSwipeSetup::SwipingUpEvent)
        .Field("SwipingDownEvent", &CookingSwipeSetup::SwipingDownEvent)
        .Field("SwipingRightEvent", &CookingSwipeSetup::SwipingRightEvent)
        .Field("SwipingLeftEvent", &CookingSwipeSetup::SwipingLeftEvent)
        .Field("SwipingEvent", &CookingSwipeSetup::SwipingEvent)
        .Field("NotSwipingEvent", &CookingSwipeSetup::NotSwipingEvent);
}

void CookingSwipeSetup::OnEnable() { down_ = false; }  // a finger already down when enabled is not a swipe

void CookingSwipeSetup::CompletedSwipe(glm::vec2 start, glm::vec2 end) {
    const glm::vec2 travel = end - start;
    const float length = glm::length(travel);
    // A swipe of no length has no direction; the zero vector avoids dividing by zero and, with a
    // positive threshold, raises nothing.
    const glm::vec2 direction = length > 0.00001f ? travel / length : glm::vec2(0);
    if (direction.y > _threshold)
        OnSwipeUp.Raise();
    else if (direction.y < -_threshold)
        OnSwipeDown.Raise();
    // The axes are tested separately, so a diagonal can raise two events. At a threshold of 0.5, a
    // travel of (60, 60) has direction (0.71, 0.71) and raises up and right, while (100, 30) gives
    // (0.96, 0.29) and raises right alone.
    if (direction.x > _threshold)
        OnSwipeRight.Raise();
    else if (direction.x < -_threshold)
        OnSwipeLeft.Raise();
}

// Here the threshold is compared with the raw movement in pixels, not with a unit direction. The
// general swiping or not swiping event follows in the same call, whatever the chosen direction.
void CookingSwipeSetup::FingerUpdate(glm::vec2 movement) {
    switch (_swipingDirection) {
        case SwipingDirection::Down:
            if (movement.y < -_threshold) SwipingDownEvent.Raise();
            break;
        case SwipingDirection::Left:
            if (movement.x < -_threshold) SwipingLeftEvent.Raise();
            break;
        case SwipingDirection::Right:
            if (movement.x > _threshold) SwipingRightEvent.Raise();
            break;
        case SwipingDirection::Up:
            if (movement.y > _threshold) SwipingUpEvent.Raise();
            break;
    }
    if (glm::dot(movement, movement) < 1e-10f)
        NotSwipingEvent.Raise();
    else
        SwipingEvent.Raise();
}

void CookingSwipeSetup::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty()) return;
    const engine::Touch& finger = touches.front();
    if (finger.phase == engine::TouchPhase::Began) {
        down_ = true;
        // Both points start together, so the next update measures its movement from the touch-down
        // position.
        start_ = last_ = finger.position;
        return;
    }
    if (!down_) return;
    if (_useSwipingEvents && finger.phase != engine::TouchPhase::Ended) FingerUpdate(finger.position - last_);
    last_ = finger.position;
    if (finger.phase == engine::TouchPhase::Ended) {
        down_ = false;
        // The distance is straight from start to end, not along the path: a finger that circles
        // back to its start raises no swipe.
        if (_useSingleSwipeEvents && glm::length(finger.position - start_) >= kMinSwipePixels)
            CompletedSwipe(start_, finger.position);
    }
}

}  // namespace _CookingGame::Scripts::UtilityScripts
