/*
 * Moves the hole from the joystick and shares its position, radius and moving state through static
 * members. Start publishes the radius, and each Update turns the stick's push by the main camera's
 * yaw and passes it to Steer. Steer eases the speed, then moves the hole within the level's static
 * bounds. Setting the radius goes through SetRadius, which keeps the squared copy in step and
 * tells the listeners.
 */
#include "games/hole/PlayerBehavior.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Transform.h"
#include "games/hole/LevelBehavior.h"

namespace Gulpfield3D {

engine::Handle<PlayerBehavior> PlayerBehavior::instance;
engine::EventList<float> PlayerBehavior::OnRadiusChanged;

void PlayerBehavior::Describe(engine::Type<PlayerBehavior>& type) {
    type.Field("_gameCamera", &PlayerBehavior::_gameCamera)
        .Field("radius", &PlayerBehavior::radius)
        .Field("maxSpeed", &PlayerBehavior::maxSpeed)
        .Field("cameraOffsetMultiplier", &PlayerBehavior::cameraOffsetMultiplier);
}

glm::vec3 PlayerBehavior::Position() {
    const PlayerBehavior* hole = instance.TryGet();
    return hole ? hole->GetTransform().Position() : glm::vec3(0);
}

float PlayerBehavior::Radius() {
    const PlayerBehavior* hole = instance.TryGet();
    // Without a hole, the root of the last stored square still gives a radius, 5 by default.
    return hole ? hole->radius : std::sqrt(radiusSqr_);
}

void PlayerBehavior::SetRadius(float value) {
    if (PlayerBehavior* hole = instance.TryGet()) hole->radius = value;
    // Both copies are written before the event, so a listener that reads Radius or RadiusSqr gets
    // the new value.
    radiusSqr_ = value * value;
    OnRadiusChanged.Raise(value);
}

float PlayerBehavior::DistanceSqr(const engine::Transform& transform) {
    const glm::vec3 d = Position() - transform.Position();
    return glm::dot(d, d);
}

void PlayerBehavior::Awake() { instance = engine::Handle<PlayerBehavior>(*this); }

void PlayerBehavior::Start() {
    SetRadius(radius);
    // At the default 19.5 this is 97.5 units per second squared, so full speed takes 0.2 seconds.
    acceleration = maxSpeed * kAccelerationPerSpeed;
    if (engine::camera::VirtualCamera* camera = _gameCamera.TryGet())
        camera->followOffset = camera->followOffset * cameraOffsetMultiplier;
    if (engine::Joystick* stick = engine::Joystick::Instance()) joystick = engine::Handle<engine::Joystick>(*stick);
}

void PlayerBehavior::Update() {
    const engine::Joystick* stick = joystick.TryGet();
    const engine::Camera* view = engine::Camera::Main3D();
    // With no stick the push is zero and untouched; with no camera the yaw is 0.
    Steer(stick ? stick->Direction() : glm::vec2(0), stick && stick->IsHeld(), float(Time().deltaTime),
          view ? view->GetTransform().Euler().y : 0);
}

void PlayerBehavior::Steer(glm::vec2 push, bool touched, float deltaTime, float cameraYaw) {
    const float lengthSqr = push.x * push.x + push.y * push.y;
    const bool pushed = touched && lengthSqr > kPushedSqr;
    if (pushed && !isMoving_) {
        // A small push can already have built up speed, so a real one starts again from rest.
        speed = 0;
        isMoving_ = true;
    } else if (!pushed && isMoving_) {
        isMoving_ = false;
    }

    const float target = std::sqrt(lengthSqr) * maxSpeed;
    const float step = acceleration * deltaTime;
    // The min and max stop the speed from passing its target in a long frame.
    speed = speed <= target ? std::min(speed + step, target) : std::max(speed - step, target);

    // The push keeps its length here, so it counts twice: a push of 0.5 aims for speed 9.75 but
    // travels 4.875 units a second. A zero push stops the hole at once, even while the speed is
    // still running down.
    const glm::vec3 direction =
        glm::angleAxis(glm::radians(cameraYaw), glm::vec3(0, 1, 0)) * glm::vec3(push.x, 0, push.y);
    engine::Transform& t = GetTransform();
    const glm::vec3 at = t.Position();
    const LevelBounds& bounds = LevelBehavior::GetLevelBounds();
    // The bounds' y limits apply to world z. std::clamp needs each minimum to be no greater than
    // its maximum, so the level's size must not be negative.
    t.SetPosition({std::clamp(at.x + direction.x * deltaTime * speed, bounds.minX, bounds.maxX),
                   at.y + direction.y * deltaTime * speed,
                   std::clamp(at.z + direction.z * deltaTime * speed, bounds.minY, bounds.maxY)});
}

}  // namespace Gulpfield3D
