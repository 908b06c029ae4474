/*
 * Turns button presses into wheel motor speed and raises the finish event. The button methods only
 * set an axis of -1, 0 or 1; FixedUpdate reads it, works out the rear motor's speed and writes it
 * to both joints. LateUpdate then fits the drawn wheels to the physical ones. Start has to run
 * first, since it takes the motors and the vehicle's transform from the joints.
 */
#include "BexaBase/GameTemplates/Driving/DSLManager.h"

#include <algorithm>

#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace BexaBase::GameTemplates::Driving {

void DSLManager::Describe(engine::Type<DSLManager>& type) {
    type.Field("_rearWheelJoint", &DSLManager::_rearWheelJoint)
        .Field("_frontWheelJoint", &DSLManager::_frontWheelJoint)
        .Field("_rearWheel", &DSLManager::_rearWheel)
        .Field("_frontWheel", &DSLManager::_frontWheel)
        .Field("_rearWheelCollider", &DSLManager::_rearWheelCollider)
        .Field("_rearWheelGraphics", &DSLManager::_rearWheelGraphics)
        .Field("_frontWheelGraphics", &DSLManager::_frontWheelGraphics)
        .Field("_acceleration", &DSLManager::_acceleration)
        .Field("_deceleration", &DSLManager::_deceleration)
        .Field("_maxSpeed", &DSLManager::_maxSpeed)
        .Field("_groundLayer", &DSLManager::_groundLayer)
        .Field("_endX", &DSLManager::_endX)
        .Field("OnGameComplete", &DSLManager::OnGameComplete)
        .Operation("MoveLeft", &DSLManager::MoveLeft)
        .Operation("MoveRight", &DSLManager::MoveRight)
        .Operation("Stop", &DSLManager::Stop);
}

void DSLManager::Start() {
    // The whole motor is copied, so its other settings survive when FixedUpdate writes it back.
    // With no rear joint `_vehicleTransform` stays empty and FixedUpdate does nothing.
    if (_rearWheelJoint) {
        _rearJointMotor = _rearWheelJoint->motor;
        _vehicleTransform = engine::Handle<engine::Transform>(&_rearWheelJoint->GetTransform());
    }
    if (_frontWheelJoint) _frontJointMotor = _frontWheelJoint->motor;
    // Without this the first LateUpdate would turn the wheels by the car's whole starting x.
    if (_rearWheelGraphics) _lastX = _rearWheelGraphics->Position().x;
}

void DSLManager::MoveLeft() {
    if (!_gameOver) HorizontalAxisValue = -1;
}

void DSLManager::MoveRight() {
    if (!_gameOver) HorizontalAxisValue = 1;
}

void DSLManager::Stop() { HorizontalAxisValue = 0; }

bool DSLManager::RearWheelOnGround() const {
    if (!_rearWheelCollider) return false;
    const engine::physics2d::CircleCollider2D& wheel = *_rearWheelCollider;
    const glm::vec3 scale = wheel.GetTransform().LossyScale();
    // The larger axis scale sets the radius: 0.4 at scale (0.5, 2) gives 0.8, and the contact
    // margin makes it 0.85.
    const float radius = wheel.radius * std::max(std::abs(scale.x), std::abs(scale.y));
    const glm::vec2 centre = glm::vec2(wheel.GetTransform().Position()) + wheel.offset;
    engine::physics2d::ContactFilter2D ground;
    ground.layerMask = _groundLayer;
    ground.useTriggers = false;
    return !engine::physics2d::Physics2D::OverlapCircle(centre, radius + kGroundContact, ground).empty();
}

void DSLManager::FixedUpdate() {
    if (!_vehicleTransform) return;
    // The difference is signed, so a car already past `_endX` finishes too. With `_endX` 100, x =
    // 99.5 completes the game and x = 99 does not yet.
    if (!_gameOver && _endX - _vehicleTransform->Position().x < kFinishDistance) {
        // Set before the event, so listeners already see the game as over and cannot start the car
        // again through the buttons.
        _gameOver = true;
        OnGameComplete.Raise();
        HorizontalAxisValue = 0;
    }
    const float step = Time().deltaTime;
    float s = _rearJointMotor.motorSpeed;
    if (RearWheelOnGround()) {
        if (HorizontalAxisValue > 0) {
            // Rolling right is negative, so right subtracts: at 800 a second and a step of 0.02,
            // speed 0 becomes -16.
            s -= _acceleration * step;
        } else if (HorizontalAxisValue < 0) {
            s += _acceleration * step;
        } else if (s > 0) {
            // `_deceleration` is itself negative, so adding it lowers a positive speed: 100
            // becomes 88 after a step of 0.02.
            s += _deceleration * step;
        } else if (s < 0) {
            s -= _deceleration * step;
        }
        s = std::clamp(s, -_maxSpeed, _maxSpeed);
    }
    _rearJointMotor.motorSpeed = s;
    _frontJointMotor = _rearJointMotor;
    if (_rearWheelJoint) _rearWheelJoint->motor = _rearJointMotor;
    if (_frontWheelJoint) _frontWheelJoint->motor = _frontJointMotor;
}

void DSLManager::LateUpdate() {
    if (_rearWheelGraphics && _rearWheel) _rearWheelGraphics->SetPosition(_rearWheel->Position());
    if (_frontWheelGraphics && _frontWheel) _frontWheelGraphics->SetPosition(_frontWheel->Position());
    if (!_rearWheelGraphics) return;
    const float x = _rearWheelGraphics->Position().x;
    // Measured after the wheels are placed, so it covers this frame's travel: 0.5 units to the
    // right turns both wheels 45 degrees clockwise.
    const float turn = (x - _lastX) * kWheelDegreesPerUnit;
    for (auto* drawn : {_rearWheelGraphics.TryGet(), _frontWheelGraphics.TryGet()}) {
        if (!drawn) continue;
        glm::vec3 euler = drawn->LocalEuler();
        euler.z -= turn;
        drawn->SetLocalEuler(euler);
    }
    _lastX = x;
}

}  // namespace BexaBase::GameTemplates::Driving
