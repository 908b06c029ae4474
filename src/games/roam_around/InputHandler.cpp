#include "games/roam_around/InputHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Clock.h"

namespace RoamAroundGame {

namespace {
constexpr float kFullLock = 5;       // degrees off the heading from which the car steers full lock
constexpr float kReverseFrom = 170;  // degrees off the heading from which it backs up instead
constexpr float kBoostReach = 0.1f;  // how far out the knob must be to start a boost
}  // namespace

void InputHandler::Describe(engine::Type<InputHandler>& type) {
    type.Field("_joystick", &InputHandler::_joystick)
        .Field("_joystickCenter", &InputHandler::_joystickCenter)
        .Field("_joystickHandle", &InputHandler::_joystickHandle)
        .Field("_carController", &InputHandler::_carController)
        .Field("_boostDuration", &InputHandler::_boostDuration)
        .Field("_boostMultiplier", &InputHandler::_boostMultiplier)
        .Field("_boostCoolOff", &InputHandler::_boostCoolOff);
}

InputHandler::Drive InputHandler::Steer(glm::vec2 stick, glm::vec2 heading) {
    const float lengths = glm::length(stick) * glm::length(heading);
    float angle = 0;
    if (lengths >= 1e-15f) angle = glm::degrees(std::acos(std::clamp(glm::dot(stick, heading) / lengths, -1.f, 1.f)));
    // The stick's x and y read as the yard's x and z: a positive cross product points right of the heading.
    const float side = stick.x * heading.y - stick.y * heading.x > 0 ? 1.f : -1.f;
    return {side * std::min(angle / kFullLock, 1.f), angle > kReverseFrom ? -1.f : 1.f};
}

void InputHandler::CoolDown(engine::physics3d::ToyVehicle& car, float dt) {
    _boostTimer = std::max(_boostTimer - dt, 0.f);
    car.SetSpeedMultiplier(_boostTimer > _boostCoolOff ? _boostMultiplier : 1);
}

void InputHandler::Update() {
    engine::physics3d::ToyVehicle* car = _carController.TryGet();
    if (!car) return;
    const float dt = float(Time().deltaTime);
    const engine::Joystick* stick = _joystick.TryGet();
    if (!stick || !stick->IsHeld()) {
        car->SetSteering(0);
        car->SetMotor(0);
        CoolDown(*car, dt);
        return;
    }
    const glm::vec3 centre = _joystickCenter ? _joystickCenter->Position() : glm::vec3(0);
    const glm::vec3 knob = _joystickHandle ? _joystickHandle->Position() : centre;
    const glm::vec3 reach = knob - centre;
    const glm::vec3 pointing = glm::length(reach) > 1e-5f ? glm::normalize(reach) : glm::vec3(0);
    const glm::vec3 forward = car->GetTransform().Forward();
    const Drive drive = Steer({pointing.x, pointing.y}, {forward.x, forward.z});

    if (glm::length(reach) > kBoostReach && _boostTimer == 0)
        _boostTimer = _boostCoolOff + _boostDuration;
    else if (_boostTimer > 0)
        CoolDown(*car, dt);
    car->SetSteering(drive.steering);
    car->SetMotor(drive.motor);
}

}  // namespace RoamAroundGame
