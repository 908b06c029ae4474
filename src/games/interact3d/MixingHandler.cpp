/*
 * Turns circular dragging into movement along a closed path and into stirring time. Each drag
 * compares the finger's last and present positions about the screen's middle, takes only the
 * direction from that angle, and advances the path by Speed times the frame time. Update shows the
 * collected time on the progress display, and OnPointerUp checks it against Duration.
 */
#include "games/interact3d/MixingHandler.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

#include "engine/render/Screen.h"

namespace BexaCore3d::Utils {

void MixingHandler::Describe(engine::Type<MixingHandler>& type) {
    type.Field("ObjectToMove", &MixingHandler::ObjectToMove)
        .Field("Spline", &MixingHandler::Spline)
        .Field("Speed", &MixingHandler::Speed)
        .Field("Duration", &MixingHandler::Duration)
        .Field("IsMovable", &MixingHandler::IsMovable)
        .Field("ProgressBar", &MixingHandler::ProgressBar)
        .Field("PointerDownEvent", &MixingHandler::PointerDownEvent)
        .Field("ClockWiseMoveEvent", &MixingHandler::ClockWiseMoveEvent)
        .Field("AntiClockWiseMoveEvent", &MixingHandler::AntiClockWiseMoveEvent)
        .Field("PointerUpEvent", &MixingHandler::PointerUpEvent)
        .Field("CompleteEvent", &MixingHandler::CompleteEvent);
}

float MixingHandler::SignedAngle(glm::vec2 a, glm::vec2 b) {
    // With y upwards, a = (0, 1) and b = (1, 0) give atan2(1, 0), a clockwise turn of 90 degrees.
    return std::atan2(a.y * b.x - a.x * b.y, a.x * b.x + a.y * b.y) * 57.29578f;
}

void MixingHandler::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    // Only the stirring moves the display.
    if (engine::Animator* bar = ProgressBar.TryGet()) {
        bar->SetEnabled(true);
        bar->speed = 0;
    }
}

void MixingHandler::Update() {
    // With Duration 5 the divisor is 6, so 5 seconds of stirring show as about 0.83.
    if (engine::Animator* bar = ProgressBar.TryGet()) bar->Seek(_timeElapsed / (Duration * kDisplayStretch));
}

void MixingHandler::OnPointerDown(engine::PointerEvent& e) {
    if (!IsMovable) return;
    _lastPosition = e.position;
    PointerDownEvent.Raise();
}

void MixingHandler::OnDrag(engine::PointerEvent& e) {
    if (!IsMovable) return;
    const glm::vec2 centre(engine::Screen::Width() / 2, engine::Screen::Height() / 2);
    const float angle = SignedAngle(_lastPosition - centre, e.position - centre);
    _total += angle;
    _direction = angle > 0 ? 1 : -1;
    _lastPosition = e.position;

    const float dt = Time().deltaTime;
    float t = std::fmod(_relativeDistance + dt * Speed * float(_direction), 1.f);
    // fmod keeps the sign: 1.02 wraps to 0.02, but -0.02 stays negative and is set to 0.99.
    if (t < 0) t = kWrapBack;
    _relativeDistance = t;

    if (engine::Transform* spoon = ObjectToMove.TryGet(); spoon && Spline) {
        spoon->SetPosition(Spline->Evaluate(t));
        // The tangent as the path's own space has it, taken as the way to face.
        const glm::vec3 along = Spline->LocalTangent(t);
        if (glm::length(along) > 0) {
            // An up vector parallel to the facing direction defines no rotation, so z stands in
            // when the path runs nearly vertical.
            const glm::vec3 up = std::abs(along.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            spoon->SetRotation(glm::quatLookAtLH(along, up));
        }
    }
    // Grows in either direction and is kept after a release, so several strokes add up.
    _timeElapsed += dt;
    (_direction == 1 ? ClockWiseMoveEvent : AntiClockWiseMoveEvent).Raise();
}

void MixingHandler::OnPointerUp(engine::PointerEvent&) {
    if (!IsMovable) return;
    PointerUpEvent.Raise();
    if (_timeElapsed < Duration) return;
    CompleteEvent.Raise();
    IsMovable = false;
}

}  // namespace BexaCore3d::Utils
