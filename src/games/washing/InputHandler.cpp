/*
 * Turns the rotator by the first finger's sideways travel since its last handled position. The
 * hose and the brush switch it off through RotateObject while they are held.
 */
#include "games/washing/InputHandler.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace WashingGame {

void InputHandler::Update() {
    if (!RotateObject || !_rotator) return;
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty()) return;
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Began) {
        _lastTouchPosition = touch.position;
    } else if (touch.phase == engine::TouchPhase::Moved) {
        const float turn = (touch.position.x - _lastTouchPosition.x) * _rotationSpeed;
        glm::vec3 euler = _rotator->Euler();
        // At 0.3 degrees per pixel, 10 pixels to the right add 3 degrees above mid-screen and take
        // 3 off below it.
        euler.y += touch.position.y > engine::Screen::Height() / 2 ? turn : -turn;
        _rotator->SetEuler(euler);
        _lastTouchPosition = touch.position;
    }
}

}  // namespace WashingGame
