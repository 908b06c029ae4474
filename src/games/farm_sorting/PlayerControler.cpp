/*
 * Walks the farmer from the stick's push and turns an arrow towards its target.
 * PlayerControler::Update moves first, then measures how far the transform really went since the
 * last frame, and drives animation and dust from that rather than from the stick. The previous
 * position is carried from frame to frame in _lastPosition.
 */
#include "games/farm_sorting/PlayerControler.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Clock.h"

namespace SortingGame {

void PlayerControler::Describe(engine::Type<PlayerControler>& type) {
    type.Field("_speed", &PlayerControler::_speed)
        .Field("_joystick", &PlayerControler::_joystick)
        .Field("_charectorBody", &PlayerControler::_charectorBody)
        .Field("_rayCastPoint", &PlayerControler::_rayCastPoint)
        .Field("_anim", &PlayerControler::_anim)
        .Field("_dust", &PlayerControler::_dust)
        .Field("_controller", &PlayerControler::_controller);
}

// A distance of 0.06 in 0.02 s is 3 per second, which at speed 6 gives 0.5. A sudden jump is
// capped at 1, and a result that is not finite counts as 0.
float PlayerControler::SpeedFraction(float distance, float deltaTime, float speed) {
    // A frame that took no time, or a farmer with no speed, walked at no share of it.
    if (!(deltaTime > 0) || !(speed > 0)) return 0;
    const float s = distance / deltaTime / speed;
    return std::isfinite(s) ? std::clamp(s, 0.f, 1.f) : 0;
}

// Without this the first frame would count the distance from the origin as walking.
void PlayerControler::Start() { _lastPosition = GetTransform().Position(); }

void PlayerControler::Update() {
    const engine::Joystick* stick = _joystick.TryGet();
    const glm::vec2 push = stick ? stick->Direction() : glm::vec2(0);
    const float dt = float(Time().deltaTime);
    engine::Transform& t = GetTransform();

    const glm::vec3 from = _rayCastPoint ? _rayCastPoint->Position() : t.Position();
    if (engine::physics3d::Physics3D::Raycast(from, {0, -1, 0})) {
        const glm::vec3 step(-push.x * _speed * dt, 0, -push.y * _speed * dt);
        if (engine::physics3d::CharacterController* walker = _controller.TryGet())
            walker->Move(t.Rotation() * step);
        else
            t.SetPosition(t.Position() + t.Rotation() * step);
    }
    // A zero push has no direction, and normalizing it would give NaN.
    if (push != glm::vec2(0))
        if (engine::Transform* body = _charectorBody.TryGet())
            body->SetLocalRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(-push.x, 0, -push.y)), {0, 1, 0}));

    // Measured after the move, so a farmer held by an obstacle gets 0 although the stick is
    // pushed.
    const float s = SpeedFraction(glm::distance(t.Position(), _lastPosition), dt, _speed);
    if (engine::Animator* anim = _anim.TryGet()) anim->SetFloat(kSpeed, s);
    _lastPosition = t.Position();
    if (s > 0)
        if (engine::render3d::ParticleSystem3D* dust = _dust.TryGet()) dust->Emit(int(std::floor(2 * s)));
}

void RotateTowardsTarget::Update() {
    const engine::Transform* target = _targetTransform.TryGet();
    if (!target) return;
    const glm::vec3 to = target->Position() - GetTransform().Position();
    // A target straight above or below gives no heading, so the last one is kept.
    if (to.x == 0 && to.z == 0) return;
    // Measured from +z towards +x: a target at +x gives 90, one at -x gives -90, which becomes
    // 270.
    float yaw = glm::degrees(std::atan2(to.x, to.z));
    if (yaw < 0) yaw += 360;
    GetTransform().SetEuler({0, yaw, 0});
}

}  // namespace SortingGame
