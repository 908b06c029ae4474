#pragma once
// Finger swipes as events: whole swipes by direction, and the finger's movement while it swipes.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace _CookingGame::Scripts::UtilityScripts {

/// Raises direction events for swipes of the first finger while enabled.
class CookingSwipeSetup : public engine::Component {
public:
    enum class SwipingDirection { Up, Down, Left, Right };

    static void Describe(engine::Type<CookingSwipeSetup>& type);

    /// The events a finished swipe from `start` to `end` (screen pixels) raises, by the threshold on its direction.
    void CompletedSwipe(glm::vec2 start, glm::vec2 end);
    /// The events one update of a moving finger raises, by its movement since the last update.
    void FingerUpdate(glm::vec2 movement);

    /// A finger that travels less than this is a tap, not a swipe.
    static constexpr float kMinSwipePixels = 40;

    float _threshold = 0.5f;
    bool _useSingleSwipeEvents = false;
    engine::EventList<> OnSwipeUp, OnSwipeDown, OnSwipeRight, OnSwipeLeft;
    bool _useSwipingEvents = false;
    SwipingDirection _swipingDirection = SwipingDirection::Up;
    engine::EventList<> SwipingUpEvent, SwipingDownEvent, SwipingRightEvent, SwipingLeftEvent, SwipingEvent,
        NotSwipingEvent;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool down_ = false;
    glm::vec2 start_{0}, last_{0};
};

}  // namespace _CookingGame::Scripts::UtilityScripts

GILVO_ENUM_NAMES(_CookingGame::Scripts::UtilityScripts::CookingSwipeSetup::SwipingDirection, "Up", "Down", "Left",
                 "Right")
