/*
 * Follows the touch with the lowest id and, when it lifts, raises at most one of four direction
 * events. The start of the touch stores its position and time, and its end is measured against
 * them. Only these two points count, not the path between them.
 */
#include "BexaBase/GameUtils/SwipeDetection.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace BexaBase::GameUtils {

void SwipeDetection::Describe(engine::Type<SwipeDetection>& type) {
    type.Field("upSwipeEvent", &SwipeDetection::upSwipeEvent)
        .Field("downSwipeEvent", &SwipeDetection::downSwipeEvent)
        .Field("leftSwipeEvent", &SwipeDetection::leftSwipeEvent)
        .Field("rightSwipeEvent", &SwipeDetection::rightSwipeEvent);
}

SwipeDetection::Direction SwipeDetection::Classify(glm::vec2 d) {
    // The longer axis decides, and a tie goes to the vertical: (30, -30) is Down.
    if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? Direction::Right : Direction::Left;
    return d.y > 0 ? Direction::Up : Direction::Down;
}

void SwipeDetection::Update() {
    const engine::Touch* primary = nullptr;
    for (const auto& t : engine::Input::Instance().Touches())
        if (!primary || t.id < primary->id) primary = &t;
    if (!primary) return;
    const double now = Time().time;
    if (primary->phase == engine::TouchPhase::Began) {
        fingerDownPosition_ = primary->position;
        fingerDownTime_ = now;
        down_ = true;
        return;
    }
    // The flag rejects an end whose start was not seen here, which would otherwise be measured
    // from an older touch.
    if (primary->phase != engine::TouchPhase::Ended || !down_) return;
    down_ = false;
    fingerUpPosition_ = primary->position;
    const glm::vec2 delta = fingerUpPosition_ - fingerDownPosition_;
    // Both limits must be exceeded: a movement of exactly the minimum distance, or one lasting
    // just the minimum time or less, raises nothing.
    if (glm::length(delta) <= MinDistanceForSwipe || now - fingerDownTime_ <= MinDurationForSwipe) return;
    switch (Classify(delta)) {
        case Direction::Up:
            upSwipeEvent.Raise();
            break;
        case Direction::Down:
            downSwipeEvent.Raise();
            break;
        case Direction::Left:
            leftSwipeEvent.Raise();
            break;
        case Direction::Right:
            rightSwipeEvent.Raise();
            break;
    }
}

}  // namespace BexaBase::GameUtils
