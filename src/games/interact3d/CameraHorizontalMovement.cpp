/*
 * Follows the first touch to slide the camera along x, then brings it to rest when the finger
 * lifts. A touch's start records the finger, camera and time; moves set a tween target from those
 * records, and the end calls Settle. Settle picks either the nearest stop or a short glide based
 * on the swipe's average speed. Both targets are clamped to the camera's x range.
 */
#include "games/interact3d/CameraHorizontalMovement.h"

#include <cmath>
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace BexaCore3d::Utils {

void CameraHorizontalMovement::Describe(engine::Type<CameraHorizontalMovement>& type) {
    type.Field("_cameraMoveSpeed", &CameraHorizontalMovement::_cameraMoveSpeed)
        .Field("_cameraMinX", &CameraHorizontalMovement::_cameraMinX)
        .Field("_cameraMaxX", &CameraHorizontalMovement::_cameraMaxX)
        .Field("_cameraStopPositions", &CameraHorizontalMovement::_cameraStopPositions);
}

void CameraHorizontalMovement::Awake() {
    _cameraTransform = &GetTransform();
    _endPosition = GetTransform().Position();
}

void CameraHorizontalMovement::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty()) return;
    const engine::Touch& touch = touches.front();
    engine::Transform& camera = *_cameraTransform;
    const glm::vec3 here = camera.Position();
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Ends a settling tween still under way, so it does not pull against the new drag.
            tween::Kill(_cameraTransform);
            _touchStartX = touch.position.x;
            _cameraStartX = here.x;
            _startTime = float(Time().time);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: {
            const float dx = touch.position.x - _touchStartX;
            // Measured from the touch's start, so a tap or slight drift does not move the camera.
            if (std::abs(dx) < MOVE_START_THRESHOLD) break;
            // The minus makes the view follow the finger: 200 pixels to the right at 0.02 puts the
            // target 4 units to the left. Counting from the start position keeps frames from
            // adding up errors.
            const float x = glm::clamp(_cameraStartX - dx * _cameraMoveSpeed, _cameraMinX, _cameraMaxX);
            tween::Move(_cameraTransform, {x, here.y, here.z}, kFollowSeconds).Ease(tween::OutSine);
            break;
        }
        case engine::TouchPhase::Ended:
            _touchStartX = 0;
            Settle();
            break;
    }
}

void CameraHorizontalMovement::Settle() {
    const glm::vec3 here = _cameraTransform->Position();
    float stop = here.x;
    for (size_t i = 0; i < _cameraStopPositions.size(); ++i)
        if (i == 0 || std::abs(_cameraStopPositions[i] - here.x) < std::abs(stop - here.x))
            stop = _cameraStopPositions[i];
    float x = stop;
    if (std::abs(stop - here.x) >= AUTO_SNAP_MIN_DIST) {
        _direction = here.x - _cameraStartX < 0 ? -1 : 1;
        const float held = float(Time().time) - _startTime;
        // Average speed over the whole touch; a touch of no duration counts as 0 instead of
        // dividing by zero.
        const float speed = held > 0 ? std::abs(here.x - _cameraStartX) / held : 0;
        // 10 units in 0.8 seconds is 12.5 a second, a quarter of the threshold, so the glide is
        // 1.25 units.
        x = here.x + MAX_OFFSET_X * glm::clamp(speed / MAX_SPEED_THRESHOLD, 0.f, 1.f) * float(_direction);
    }
    // Also pulls in a stop that lies outside the range.
    _endPosition = {glm::clamp(x, _cameraMinX, _cameraMaxX), here.y, here.z};
    tween::Move(_cameraTransform, _endPosition, kSettleSeconds).Ease(tween::OutSine);
}

}  // namespace BexaCore3d::Utils
