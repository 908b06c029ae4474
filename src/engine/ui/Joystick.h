#pragma once
// An on-screen stick for a thumb: pressed anywhere in its area, its base comes to the finger and its knob follows
// the finger within the base, giving a direction of up to length 1 and whether it is held.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UIRect.h"

namespace engine {

/// Sits on the rect that takes the touches. `background` is the base (a child anchored at the area's centre) and
/// `handle` the knob (a child of the base, anchored at its centre). At rest the base stands where content put it.
class Joystick : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static void Describe(Type<Joystick>& type) {
        type.Field("background", &Joystick::background)
            .Field("handle", &Joystick::handle)
            .Field("handleRange", &Joystick::handleRange)
            .Field("deadZone", &Joystick::deadZone)
            .Field("followFinger", &Joystick::followFinger)
            .Field("onPress", &Joystick::onPress);
    }

    /// The scene's live joystick, for games that look theirs up; null when none is.
    static Joystick* Instance();

    /// Right and up are positive; the length is at most 1, and 0 in the dead zone and when let go.
    glm::vec2 Direction() const { return direction_; }
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }
    bool IsHeld() const { return held_; }

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;

    Handle<UIRect> background;
    Handle<UIRect> handle;
    float handleRange = 1;     // how far the knob goes, in base radii
    float deadZone = 0.1f;     // a push shorter than this, in base radii, counts as none
    bool followFinger = true;  // the base comes to where the finger lands
    EventList<> onPress;       // a thumb takes the stick: the place for its sound

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow(glm::vec2 finger);
    void Rest();

    glm::vec2 centre_{0};  // of the base while held, in canvas pixels
    glm::vec2 restPosition_{0};
    glm::vec2 direction_{0};
    bool held_ = false;
    int pointer_ = -1;
};

}  // namespace engine
