#include "games/side_runner/PlayerInput.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Clock.h"

namespace SideScroller {

void PlayerInput::Describe(engine::Type<PlayerInput>& type) {
    type.Field("_characterController", &PlayerInput::_characterController)
        .Field("_moveSpeed", &PlayerInput::_moveSpeed)
        .Field("_jumpHeight", &PlayerInput::_jumpHeight)
        .Field("_slideDuration", &PlayerInput::_slideDuration)
        .Field("OnJump", &PlayerInput::OnJump)
        .Field("OnSlide", &PlayerInput::OnSlide);
}

void PlayerInput::Update() {
    engine::physics3d::CharacterController* controller = _characterController.TryGet();
    if (!controller) return;
    const float dt = float(Time().deltaTime);
    _groundedPlayer = controller->IsGrounded();
    if (_groundedPlayer && _playerVelocity.y < 0) _playerVelocity.y = 0;
    if (_slideTimer > 0)
        _slideTimer -= dt;
    else
        _slideTimer = 0;
    controller->Move(glm::vec3(0, 0, 1) * _moveSpeed * dt);

    const auto& touches = engine::Input::Instance().Touches();
    if (!touches.empty()) {
        const engine::Touch& touch = touches.front();
        if (touch.phase == engine::TouchPhase::Began) {
            _startY = touch.position.y;
        } else if (touch.phase == engine::TouchPhase::Ended) {
            _endY = touch.position.y;
            if (_endY - _startY > kSwipe) {
                // Up: a jump, on the ground or in the air, that would rise the jump height from standing.
                _slideTimer = 0;
                _playerVelocity.y += std::sqrt(_jumpHeight * -3 * GRAVITY_VALUE);
                OnJump.Raise();
            } else if (_startY - _endY > kSwipe && _groundedPlayer) {
                _slideTimer += _slideDuration;
                OnSlide.Raise();
            }
        }
    }
    _playerVelocity.y += GRAVITY_VALUE * dt;
    controller->Move(_playerVelocity * dt);
}

}  // namespace SideScroller
