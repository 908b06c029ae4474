/*
 * Moves the runner each frame in a fixed order: ground state, slide timer, forward run, swipe,
 * then gravity and the vertical move. The velocity carries only jump and gravity, while running is
 * a separate move at its own speed. Sliding is nothing but a timer above zero, which a jump clears
 * and Covered can hold open. A swipe is judged when the touch ends, against the height stored when
 * it began.
 */
#include "games/side_runner/PlayerInput.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Transform.h"

namespace SideScroller {

void PlayerInput::Describe(engine::Type<PlayerInput>& type) {
    type.Field("_characterController", &PlayerInput::_characterController)
        .Field("_moveSpeed", &PlayerInput::_moveSpeed)
        .Field("_jumpHeight", &PlayerInput::_jumpHeight)
        .Field("_slideDuration", &PlayerInput::_slideDuration)
        .Field("_headroom", &PlayerInput::_headroom)
        .Field("OnJump", &PlayerInput::OnJump)
        .Field("OnSlide", &PlayerInput::OnSlide)
        .Field("OnStandUp", &PlayerInput::OnStandUp);
}

// Casts three upward rays spaced along the track: a radius of 0.5 puts them at -0.45, 0 and 0.45.
// They start 0.2 above the feet and are shortened by as much, so a headroom of 1.8 gives rays of
// 1.6 that end 1.8 up.
bool PlayerInput::Covered(const engine::physics3d::CharacterController& controller) const {
    if (_headroom <= 0) return false;
    constexpr float kFromFeet = 0.2f;  // above the ground the runner slides on
    constexpr float kInside = 0.9f;    // of the radius: the rays start inside the runner's own body, which they skip
    const glm::vec3 feet = controller.GetTransform().Position() + glm::vec3(0, kFromFeet, 0);
    const float edge = controller.radius * kInside;
    for (const float along : {-edge, 0.f, edge})
        if (engine::physics3d::Physics3D::Raycast(feet + glm::vec3(0, 0, along), {0, 1, 0}, _headroom - kFromFeet,
                                                  engine::physics3d::kAllLayers, false)
                .collider)
            return true;
    return false;
}

void PlayerInput::Update() {
    engine::physics3d::CharacterController* controller = _characterController.TryGet();
    if (!controller) return;
    const float dt = float(Time().deltaTime);
    _groundedPlayer = controller->IsGrounded();
    // Without this, gravity would pile up for as long as the runner stands; upward speed is kept
    // so that a jump is not cut off.
    if (_groundedPlayer && _playerVelocity.y < 0) _playerVelocity.y = 0;
    if (_slideTimer > 0) {
        _slideTimer -= dt;
        if (_slideTimer <= 0) {
            if (Covered(*controller)) {
                _slideTimer = dt;  // still under something: slide on, and look again next frame
            } else {
                _slideTimer = 0;
                OnStandUp.Raise();
            }
        }
    }
    controller->Move(glm::vec3(0, 0, 1) * _moveSpeed * dt);

    const auto& touches = engine::Input::Instance().Touches();
    if (!touches.empty()) {
        const engine::Touch& touch = touches.front();
        if (touch.phase == engine::TouchPhase::Began) {
            _startY = touch.position.y;
        } else if (touch.phase == engine::TouchPhase::Ended) {
            _endY = touch.position.y;
            // From 300 to 420 is 120 up and jumps; a swipe of exactly 100 does nothing.
            if (_endY - _startY > kSwipe) {
                // Up: a jump, on the ground or in the air, that would rise the jump height from standing.
                _slideTimer = 0;
                _playerVelocity.y += std::sqrt(_jumpHeight * -3 * GRAVITY_VALUE);
                OnJump.Raise();
            } else if (_startY - _endY > kSwipe && _groundedPlayer) {
                // Added rather than set, so a second swipe with 0.4 s left and a duration of 1
                // slides on for 1.4 s.
                _slideTimer += _slideDuration;
                OnSlide.Raise();
            }
        }
    }
    _playerVelocity.y += GRAVITY_VALUE * dt;
    controller->Move(_playerVelocity * dt);
}

}  // namespace SideScroller
