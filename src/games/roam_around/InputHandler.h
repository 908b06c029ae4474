#pragma once
// Drives the toy car from the on-screen stick: it steers towards where the stick points, backs up when that is
// behind it, and a push out of the middle gives it a short boost now and then.

#include "engine/data/Type.h"
#include "engine/physics3d/ToyVehicle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Joystick.h"

namespace RoamAroundGame {

/// Reads the stick's base and knob as drawn, their x and y standing for the yard's x and z, and sets the car's
/// steering, motor and speed multiplier every frame.
class InputHandler : public engine::Component {
public:
    static void Describe(engine::Type<InputHandler>& type);

    /// The steering and motor for a stick direction (sx, sy) and a heading (fx, fz) on the ground.
    struct Drive {
        float steering = 0;
        float motor = 0;
    };
    static Drive Steer(glm::vec2 stick, glm::vec2 heading);

    float BoostTimer() const { return _boostTimer; }

    engine::Handle<engine::Joystick> _joystick;
    engine::Handle<engine::Transform> _joystickCenter;
    engine::Handle<engine::Transform> _joystickHandle;
    engine::Handle<engine::physics3d::ToyVehicle> _carController;
    float _boostDuration = 1;
    float _boostMultiplier = 2;
    float _boostCoolOff = 0;

protected:
    void Update() override;

private:
    /// Counts the boost down and sets the multiplier it gives.
    void CoolDown(engine::physics3d::ToyVehicle& car, float dt);

    float _boostTimer = 0;
};

}  // namespace RoamAroundGame
