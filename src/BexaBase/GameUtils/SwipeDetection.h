#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameUtils {

/// Four-way swipes of the primary pointer.
class SwipeDetection : public engine::Component {
public:
    enum class Direction { Up, Down, Left, Right };

    static void Describe(engine::Type<SwipeDetection>& type);
    /// The direction of a finger's travel: horizontal only when it is strictly the longer one.
    static Direction Classify(glm::vec2 delta);

    static constexpr float MinDistanceForSwipe = 1;     // pixels
    static constexpr double MinDurationForSwipe = 0.1;  // seconds

    engine::EventList<> upSwipeEvent, downSwipeEvent, leftSwipeEvent, rightSwipeEvent;

protected:
    void Update() override;

private:
    glm::vec2 fingerDownPosition_{0}, fingerUpPosition_{0};
    double fingerDownTime_ = 0;
    bool down_ = false;
};

}  // namespace BexaBase::GameUtils

GILVO_ENUM_NAMES(BexaBase::GameUtils::SwipeDetection::Direction, "Up", "Down", "Left", "Right")
