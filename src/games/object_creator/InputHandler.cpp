/*
 * Turns a model about its vertical axis as the first finger moves sideways. Update measures the
 * step since the last position it stored and applies the same angle to the model and, if an
 * ObjectCreatorTypeA was found at the start, to its active parts. That creator clears the shared
 * RotateObject flag while a part is held, which stops the turning.
 */
#include "games/object_creator/InputHandler.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/object_creator/ObjectCreatorTypeA.h"

namespace ObjectCreator {

void InputHandler::Describe(engine::Type<InputHandler>& type) {
    type.Field("_rotator", &InputHandler::_rotator).Field("_rotationSpeed", &InputHandler::_rotationSpeed);
}

void InputHandler::Awake() { RotateObject = true; }

void InputHandler::Start() {
    _objectCreatorTypeA = FindComponent<ObjectCreatorTypeA>();
    _isTypeA = bool(_objectCreatorTypeA);
}

namespace {

void TurnAboutY(engine::Transform& t, float degrees) {
    glm::vec3 euler = t.Euler();
    euler.y += degrees;
    t.SetEuler(euler);
}

}  // namespace

void InputHandler::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    if (!RotateObject || touches.empty()) return;
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Began) {
        // Landing only stores the position, so the first move is measured from where the finger
        // came down.
        _lastTouchPosition = touch.position;
        return;
    }
    if (touch.phase != engine::TouchPhase::Moved) return;
    const float dx = touch.position.x - _lastTouchPosition.x;
    // The top of a turntable goes the finger's way above its middle, the front below it.
    const float angle = touch.position.y > engine::Screen::Height() / 2 ? dx * _rotationSpeed : -dx * _rotationSpeed;
    if (engine::Transform* model = _rotator.TryGet()) TurnAboutY(*model, angle);
    _lastTouchPosition = touch.position;
    if (!_isTypeA) return;
    if (ObjectCreatorTypeA* creator = _objectCreatorTypeA.TryGet())
        for (const auto& part : creator->ActivePartsList)
            if (engine::Transform* t = part.TryGet()) TurnAboutY(*t, angle);
}

}  // namespace ObjectCreator
