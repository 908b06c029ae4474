/*
 * Takes a prop through three states: waiting, active and eaten. Init stores the start pose and
 * resets to waiting; Update wakes the prop when the hole is near and its tag is the current one,
 * then watches its height. Once it is low enough, Fall reports it, plays the sound and effect, and
 * hides the object after a pause. Awake must run before Init, because resetting uses the rigidbody
 * found there.
 */
#include "games/hole/PropBehavior.h"

#include <algorithm>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/hole/HoleGameManager.h"
#include "games/hole/PlayerBehavior.h"

namespace Gulpfield3D {

void PropBehavior::Describe(engine::Type<PropBehavior>& type) {
    type.Field("meshRenderer", &PropBehavior::meshRenderer)
        .Field("_propTag", &PropBehavior::_propTag)
        .Field("_fallAudio", &PropBehavior::_fallAudio)
        .Field("_fallEfx", &PropBehavior::_fallEfx)
        .Field("OnFallCallback", &PropBehavior::OnFallCallback)
        .Operation("ResetPosition", &PropBehavior::ResetPosition)
        .Operation("Shrink", &PropBehavior::Shrink);
}

void PropBehavior::Awake() {
    engine::Object& o = GetObject();
    if (auto* body = o.GetComponent<engine::physics3d::Rigidbody>())
        Rigidbody = engine::Handle<engine::physics3d::Rigidbody>(*body);
    // Cleared first, so that a repeated Awake does not list a collider twice.
    colliders.clear();
    for (auto* c : o.GetComponentsInChildren<engine::physics3d::Collider>())
        colliders.push_back(engine::Handle<engine::physics3d::Collider>(*c));
}

void PropBehavior::SetColliders(bool enabled) {
    for (auto& c : colliders)
        if (c) c->SetEnabled(enabled);
}

void PropBehavior::Init(glm::vec3 position, glm::quat rotation) {
    _position = position;
    _rotation = rotation;
    ResetPosition();
}

void PropBehavior::ResetPosition() {
    // Kinematic and asleep before the move, so physics does not carry the prop off its start pose.
    Rigidbody->isKinematic = true;
    Rigidbody->Sleep();
    GetTransform().SetPosition(_position);
    GetTransform().SetRotation(_rotation);
    SetColliders(false);
    isActive_ = false;
    isEaten_ = false;
}

void PropBehavior::Shrink() {
    // Nothing drawn, or drawn flat to a point, has no side to measure by.
    const auto bounds = meshRenderer->WorldBounds();
    if (!bounds) return;
    const glm::vec3 size = bounds->Size();
    const float largest = std::max({size.x, size.y, size.z});
    // Sides of 2, 4 and 1 give a scale of 0.25 on all three axes, which keeps the proportions.
    if (largest > 0) GetTransform().SetLocalScale(glm::vec3(1) / largest);
}

void PropBehavior::Update() {
    if (isEaten_) return;
    if (!isActive_) {
        const std::optional<std::string>& tag = HoleGame::HoleGameManager::CurrentPropTag;
        // At radius 5 the limit is 25 * 1.1 = 27.5, a distance of about 5.24. While no tag is set,
        // no prop wakes.
        if (PlayerBehavior::DistanceSqr(GetTransform()) < PlayerBehavior::RadiusSqr() * kReachShare && tag &&
            _propTag == *tag) {
            isActive_ = true;
            // Colliders come on before the body is released, so it does not start to fall without
            // them.
            SetColliders(true);
            Rigidbody->isKinematic = false;
            Rigidbody->WakeUp();
        }
        return;
    }
    // Once Fall has set isEaten_, the check at the top keeps it from being started again.
    if (GetTransform().Position().y < kEatenHeight) StartRoutine(Fall());
}

engine::Routine PropBehavior::Fall() {
    SetColliders(false);
    OnFallCallback.Raise();
    isEaten_ = true;
    if (_fallAudio)
        if (auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance()) audio->PlaySound(_fallAudio);
    if (engine::ParticleSystem* effect = _fallEfx.TryGet()) effect->Play();
    // The object stays active for this second, which leaves time for the effect to show.
    co_await engine::Seconds(kHideSeconds);
    GetObject().SetActive(false);
    // Switched on only after the object is inactive; ResetPosition turns them off again for the
    // next start.
    SetColliders(true);
}

}  // namespace Gulpfield3D
