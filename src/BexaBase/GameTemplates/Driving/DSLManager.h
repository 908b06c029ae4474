#pragma once
// The single-lane drive: a car on two motorised wheel joints, driven by left and right buttons over the ground, to a
// finish.

#include <cstdint>

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Driving {

/// While the rear wheel touches the ground, a held button speeds the rear motor up its way and a free one slows it
/// towards zero; in the air the motor keeps its speed. The front motor follows the rear. Motor speeds are degrees a
/// second, negative rolling right. Less than a unit before the finish the game completes and the buttons do nothing
/// more. The drawn wheels sit on the physical ones and turn with the distance driven.
class DSLManager : public engine::Component {
public:
    static void Describe(engine::Type<DSLManager>& type);

    /// How far, in degrees, the drawn wheels turn for each unit driven.
    static constexpr float kWheelDegreesPerUnit = 90;
    /// How close to the finish completes the game.
    static constexpr float kFinishDistance = 1;
    /// How near the ground the rear wheel counts as on it.
    static constexpr float kGroundContact = 0.05f;

    void MoveLeft();
    void MoveRight();
    void Stop();

    bool GameOver() const { return _gameOver; }
    float MotorSpeed() const { return _rearJointMotor.motorSpeed; }
    bool RearWheelOnGround() const;

    engine::Handle<engine::physics2d::WheelJoint2D> _rearWheelJoint, _frontWheelJoint;
    engine::Handle<engine::Transform> _rearWheel, _frontWheel;
    engine::Handle<engine::physics2d::CircleCollider2D> _rearWheelCollider;
    engine::Handle<engine::Transform> _rearWheelGraphics, _frontWheelGraphics;
    float _acceleration = 800;
    float _deceleration = -600;
    float _maxSpeed = 800;
    std::uint32_t _groundLayer = 1u << 8;
    int HorizontalAxisValue = 0;
    float _endX = 100;
    engine::EventList<> OnGameComplete;

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    engine::physics2d::JointMotor2D _rearJointMotor, _frontJointMotor;
    float _lastX = 0;
    bool _gameOver = false;
    engine::Handle<engine::Transform> _vehicleTransform;
};

}  // namespace BexaBase::GameTemplates::Driving
