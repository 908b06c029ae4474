/*
 * Each frame the first touch becomes a world point, and LookAt tweens both irises by one shared
 * offset from the rest places that Awake recorded. A forced look goes through the same LookAt but
 * raises _blind, which keeps Update from answering touches until a delayed call lowers it.
 */
#include "BexaBase/GameTemplates/GenericCreator/CharacterEyeFollow.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "utilities/ComponentExtensions.h"

namespace BexaBase::GameTemplates::GenericCreator {

namespace {
constexpr float kStill = 1e-5f;
}

void CharacterEyeFollow::Describe(engine::Type<CharacterEyeFollow>& type) {
    type.Field("_leftIris", &CharacterEyeFollow::_leftIris)
        .Field("_rightIris", &CharacterEyeFollow::_rightIris)
        .Field("_irisFreeMoveRadius", &CharacterEyeFollow::_irisFreeMoveRadius)
        .Field("_irisMoveDuration", &CharacterEyeFollow::_irisMoveDuration)
        .Field("_forceLookLockout", &CharacterEyeFollow::_forceLookLockout)
        .Operation("ForceLookAt", &CharacterEyeFollow::ForceLookAt);
}

void CharacterEyeFollow::Awake() {
    _camera = engine::Handle<engine::Camera>(engine::Camera::Main());
    if (_leftIris) _leftIrisCenterPosition = _leftIris->LocalPosition();
    if (_rightIris) _rightIrisCenterPosition = _rightIris->LocalPosition();
}

void CharacterEyeFollow::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty() || _blind) return;
    // Looked up again here because there may have been no main camera yet in Awake, or the one
    // found may be gone.
    if (!_camera) _camera = engine::Handle<engine::Camera>(engine::Camera::Main());
    if (!_camera) return;
    LookAt(_camera->ScreenToWorld(touches.front().position));
}

void CharacterEyeFollow::LookAt(glm::vec3 point) {
    if (!_leftIris || !_rightIris) return;
    const glm::vec3 middle = (_leftIris->Position() + _rightIris->Position()) * 0.5f;
    const glm::vec2 v(point.x - middle.x, point.y - middle.y);
    const float length = glm::length(v);
    // The offset is capped at the free radius but shrinks when the point is nearer. With a radius
    // of 0.1 and a point (3, 4) from the middle, length is 5, u is (0.6, 0.8) and the offset
    // (0.06, 0.08).
    const float r = std::min(_irisFreeMoveRadius, length);
    // Dividing by a length of zero would give NaN; a point on the middle sends the irises back to
    // rest instead.
    const glm::vec2 u = length <= kStill ? glm::vec2(0) : v / length;
    const glm::vec3 offset(r * u.x, r * u.y, 0);
    tween::LocalMove(_leftIris, _leftIrisCenterPosition + offset, _irisMoveDuration);
    tween::LocalMove(_rightIris, _rightIrisCenterPosition + offset, _irisMoveDuration);
}

void CharacterEyeFollow::ForceLookAt(engine::Handle<engine::Transform> target) {
    _blind = true;
    if (target) LookAt(target->Position());
    // The lock spans the move and the hold after it, 0.1 + 1 = 1.1 s with the defaults. The handle
    // is tested because the component may be destroyed before then.
    utilities::ComponentExtensions::Invoke(
        *this,
        [self = engine::Handle<CharacterEyeFollow>(this)] {
            if (self) self->_blind = false;
        },
        _irisMoveDuration + _forceLookLockout);
}

}  // namespace BexaBase::GameTemplates::GenericCreator
