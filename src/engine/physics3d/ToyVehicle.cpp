/*
 * Drives a car-like body by setting its velocity directly, with the wheels serving as ground
 * probes and visuals. The setters store the inputs; FixedUpdate turns them into linear and angular
 * velocity once a wheel finds ground, and Update poses the wheels from the same steering and the
 * forward speed FixedUpdate last stored. Without a non-kinematic Rigidbody on the same object,
 * FixedUpdate changes nothing.
 */
#include "engine/physics3d/ToyVehicle.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

namespace engine::physics3d {

namespace {
float Towards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
// Gives zero for a near-vertical vector, so a car standing on its nose gets no heading instead of
// a division by zero.
glm::vec3 Flat(glm::vec3 v) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0);
}
}  // namespace

void ToyVehicle::Describe(engine::Type<ToyVehicle>& type) {
    type.Field("frontWheels", &ToyVehicle::frontWheels)
        .Field("rearWheels", &ToyVehicle::rearWheels)
        .Field("wheelRadius", &ToyVehicle::wheelRadius)
        .Field("suspension", &ToyVehicle::suspension)
        .Field("topSpeed", &ToyVehicle::topSpeed)
        .Field("acceleration", &ToyVehicle::acceleration)
        .Field("braking", &ToyVehicle::braking)
        .Field("turnRate", &ToyVehicle::turnRate)
        .Field("steerAngle", &ToyVehicle::steerAngle)
        .Field("grip", &ToyVehicle::grip)
        .Operation("SetSteering", &ToyVehicle::SetSteering)
        .Operation("SetMotor", &ToyVehicle::SetMotor)
        .Operation("SetSpeedMultiplier", &ToyVehicle::SetSpeedMultiplier);
}

void ToyVehicle::SetSteering(float steering) {
    // std::clamp lets NaN through, so non-finite input is replaced first; otherwise it would
    // spread into the body's velocity.
    steering_ = std::isfinite(steering) ? std::clamp(steering, -1.f, 1.f) : 0;
}
void ToyVehicle::SetMotor(float motor) { motor_ = std::isfinite(motor) ? std::clamp(motor, -1.f, 1.f) : 0; }
void ToyVehicle::SetSpeedMultiplier(float multiplier) {
    multiplier_ = std::isfinite(multiplier) ? std::max(multiplier, 0.f) : 1;
}

bool ToyVehicle::WheelOnGround(const Transform& wheel) const {
    const Transform& car = GetTransform();
    const glm::vec3 up = car.Up();
    // With radius 0.5 and suspension 0.2 the ray is 1.2 long: it starts 0.5 above the centre and
    // ends 0.2 below the wheel's bottom.
    const float reach = 2 * wheelRadius + suspension;
    // From a radius above the wheel's centre, so a wheel sunk a little into a bump still finds it.
    for (const RaycastHit& hit :
         Physics3D::RaycastAll(wheel.Position() + up * wheelRadius, -up, reach, kAllLayers, false)) {
        const Transform& struck = hit.collider->GetTransform();
        // The car's own colliders can be hit too, so they are passed over rather than counted as
        // ground.
        if (&struck != &car && !struck.IsChildOf(car)) return true;
    }
    return false;
}

void ToyVehicle::FixedUpdate() {
    Rigidbody* body = GetObject().GetComponent<Rigidbody>();
    if (!body || body->isKinematic) return;
    grounded_ = false;
    for (const auto* wheels : {&frontWheels, &rearWheels})
        for (const auto& wheel : *wheels)
            if (const Transform* w = wheel.TryGet(); w && !grounded_) grounded_ = WheelOnGround(*w);
    const float dt = float(Time().deltaTime);
    const glm::vec3 velocity = body->Velocity();
    const glm::vec3 ahead = Flat(GetTransform().Forward());
    const glm::vec3 side = Flat(GetTransform().Right());
    // Stored before the airborne return, so the wheels keep turning at the car's actual speed
    // during a jump.
    forwardSpeed_ = glm::dot(velocity, ahead);
    if (!grounded_) {
        // In the air it neither drives nor turns; gravity and what it hits have it.
        body->SetAngularVelocity({0, 0, 0});
        return;
    }
    const float wanted = motor_ * topSpeed * multiplier_;
    // Reversing counts as slowing until the car stops: at 5 with -10 wanted, the product is
    // negative and braking applies.
    const bool slowing = std::abs(wanted) < std::abs(forwardSpeed_) || wanted * forwardSpeed_ < 0;
    forwardSpeed_ = Towards(forwardSpeed_, wanted, (slowing ? braking : acceleration) * dt);
    // Grip acts per step: at 0.8, a sideways speed of 5 drops to 1 in one step.
    const float slide = glm::dot(velocity, side) * (1 - std::clamp(grip, 0.f, 1.f));
    body->SetVelocity(ahead * forwardSpeed_ + side * slide + glm::vec3(0, velocity.y, 0));
    // Turning follows the rolling, as a car's does: none standing still, the other way backing.
    const float roll = topSpeed > 0 ? std::clamp(forwardSpeed_ / (0.5f * topSpeed), -1.f, 1.f) : 0;
    // Full turning comes at half of topSpeed: with topSpeed 20 and speed 5, roll is 0.5.
    body->SetAngularVelocity({0, steering_ * turnRate * roll, 0});
}

void ToyVehicle::Update() {
    // Guards the division; fmod keeps the angle bounded and its sign when backing.
    if (wheelRadius > 0)
        spin_ = std::fmod(spin_ + glm::degrees(forwardSpeed_ * float(Time().deltaTime) / wheelRadius), 360.f);
    for (const auto& wheel : frontWheels)
        if (Transform* w = wheel.TryGet()) w->SetLocalEuler({spin_, steering_ * steerAngle, 0});
    for (const auto& wheel : rearWheels)
        if (Transform* w = wheel.TryGet()) w->SetLocalEuler({spin_, 0, 0});
}

}  // namespace engine::physics3d
