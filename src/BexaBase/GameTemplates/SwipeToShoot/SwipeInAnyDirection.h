#pragma once
// A swipe of the first finger in any direction, with a trail object that follows the finger while it is down.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::SwipeToShoot {

/// Raises its event when the finger lifts more than 50 pixels from where it landed; `SwipeDirection` then holds the
/// way it went. A press sets the end to where the finger landed, so a tap without movement never swipes with the
/// end of an earlier swipe.
class SwipeInAnyDirection : public engine::Component {
public:
    static constexpr float MinSwipeDistance = 50;  // virtual pixels

    static void Describe(engine::Type<SwipeInAnyDirection>& type);

    void DetectSwipe();
    void CheckSwipeDirection();

    glm::vec2 StartTouchPosition{0}, EndTouchPosition{0};
    glm::vec2 SwipeDirection{0};
    engine::Handle<engine::Camera> Camera;
    engine::Handle<engine::Object> swipeTrail;
    engine::EventList<> onSwipedInAnyDirectionEvent;
    /// Raised as the finger lands, so that every touch can answer with a sound.
    engine::EventList<> onSwipeStarted;

protected:
    void Awake() override;
    void Update() override;
    /// The world point under a screen point, on the plane the game is played in (z 0, the camera's depth of 10).
    glm::vec3 WorldPoint(glm::vec2 screen) const;

    bool _isSwiping = false;

private:
    void Press(glm::vec2 at);
    void Lift();
};

}  // namespace BexaBase::GameTemplates::SwipeToShoot
