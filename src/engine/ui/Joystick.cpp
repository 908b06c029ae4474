/*
 * Turns one finger's position into a direction and moves the knob to match. A press claims the
 * pointer and fixes the centre, Follow measures the finger against that centre on the press and on
 * each drag, and Rest clears it all on release or disable. Other pointers are ignored while one is
 * held.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/FadeGroup.h"

namespace engine {

Joystick* Joystick::Instance() { return World::Current().FindComponent<Joystick>(); }

void Joystick::OnEnable() {
    // Rest has put a moved base back when the joystick was disabled, so enabling it again records
    // the true rest position.
    if (UIRect* base = background.TryGet()) restPosition_ = base->anchoredPosition;
}

void Joystick::OnDisable() { Rest(); }

void Joystick::OnPointerDown(PointerEvent& e) {
    if (held_ || !FadeGroup::Of(GetObject()).interactable) return;
    UIRect* base = background.TryGet();
    const UIRect* area = GetObject().GetComponent<UIRect>();
    if (!base || !area) return;
    held_ = true;
    pointer_ = e.pointerId;
    if (followFinger) {
        // The base is anchored at the area's centre: it moves by the finger's offset from there, kept inside.
        const RectBox box = area->Rect();
        const glm::vec2 half = base->Rect().size * 0.5f;
        const glm::vec2 lo = box.min + half, hi = box.Max() - half;
        // Taking min and max keeps the bounds in order when the base is larger than the area;
        // clamp needs its lower bound not above the upper.
        centre_ = glm::clamp(e.position, glm::min(lo, hi), glm::max(lo, hi));
        base->anchoredPosition = centre_ - box.Center();
    } else {
        centre_ = base->Rect().Center();
    }
    Follow(e.position);
    // Raised after Follow, so listeners find the direction already set.
    onPress.Raise();
}

void Joystick::OnDrag(PointerEvent& e) {
    if (held_ && e.pointerId == pointer_) Follow(e.position);
}

void Joystick::OnPointerUp(PointerEvent& e) {
    if (e.pointerId == pointer_) Rest();
}

void Joystick::Follow(glm::vec2 finger) {
    const UIRect* base = background.TryGet();
    const float radius = base ? base->Rect().size.x * 0.5f : 0;
    if (radius <= 0) return;
    glm::vec2 push = (finger - centre_) / radius;
    const float length = glm::length(push);
    if (length > 1) push /= length;
    // The dead zone silences only the direction. With radius 100 and deadZone 0.2, a finger 10
    // away gives zero, yet the knob below still moves; a finger 150 away is cut to length 1.
    direction_ = length < deadZone ? glm::vec2(0) : push;
    if (UIRect* knob = handle.TryGet()) knob->anchoredPosition = push * radius * handleRange;
}

void Joystick::Rest() {
    held_ = false;
    pointer_ = -1;
    direction_ = glm::vec2(0);
    if (UIRect* knob = handle.TryGet()) knob->anchoredPosition = glm::vec2(0);
    if (UIRect* base = background.TryGet(); base && followFinger) base->anchoredPosition = restPosition_;
}

}  // namespace engine
