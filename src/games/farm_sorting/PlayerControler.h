#pragma once
// The farmer, walked by the on-screen stick: it steps only while there is ground ahead, and turns to where it goes.

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/render3d/ParticleSystem3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Joystick.h"

namespace SortingGame {

/// Each frame the stick's push moves the farmer in its own space by (-h, 0, -v) at `_speed`, when a ray straight
/// down from `_rayCastPoint` meets anything; with a `_controller` the step goes through it, sliding along what
/// stands in the way and kept inside its area. The body turns to the push even when it cannot step. The animator's
/// "Speed" gets the share of full speed it really went, and the dust puffs with it.
class PlayerControler : public engine::Component {
public:
    static void Describe(engine::Type<PlayerControler>& type);
    static constexpr const char* kSpeed = "Speed";

    /// How much of full speed a step of `distance` in `deltaTime` is, in [0, 1]; 0 when no time passed or the
    /// farmer has no speed at all.
    static float SpeedFraction(float distance, float deltaTime, float speed);

    float _speed = 6;
    engine::Handle<engine::Joystick> _joystick;
    engine::Handle<engine::Transform> _charectorBody;
    engine::Handle<engine::Transform> _rayCastPoint;
    engine::Handle<engine::Animator> _anim;
    engine::Handle<engine::render3d::ParticleSystem3D> _dust;
    engine::Handle<engine::physics3d::CharacterController> _controller;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 _lastPosition{0};
};

/// Turns about the upright axis alone to face its target: the farm's arrow to the drop zone.
class RotateTowardsTarget : public engine::Component {
public:
    static void Describe(engine::Type<RotateTowardsTarget>& type) {
        type.Field("_targetTransform", &RotateTowardsTarget::_targetTransform);
    }
    engine::Handle<engine::Transform> _targetTransform;

protected:
    void Update() override;
};

}  // namespace SortingGame
