/*
 * Turns a flung character's eyes and switches their expression. The handles to the eyes may be
 * empty, and then the calls that use them do nothing.
 */
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeToShootObject.h"

#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::SwipeToShoot {

void SwipeToShoot_Object::Describe(engine::Type<SwipeToShoot_Object>& type) {
    type.Field("eyesTransform", &SwipeToShoot_Object::eyesTransform)
        .Field("bodyTransform", &SwipeToShoot_Object::bodyTransform)
        .Field("onCollisionEvent", &SwipeToShoot_Object::onCollisionEvent)
        .Operation("OnCollision", &SwipeToShoot_Object::OnCollision);
}

void SwipeToShoot_Object::SetRotations() {
    if (!eyesTransform) return;
    const glm::vec3 world = eyesTransform->Euler();
    eyesTransform->SetLocalEuler({world.x, world.y, 180});
}

// Sets the rotation relative to the parent, so the eyes line up with whatever carries them and not
// with the world.
void SwipeToShoot_Object::ResetEyesRotation() {
    if (eyesTransform) eyesTransform->SetLocalEuler({0, 0, 0});
}

void SwipeToShoot_Object::SetExpressionAnimation(const std::string& name) {
    if (name.empty() || !eyesTransform) return;
    auto* animator = eyesTransform->GetObject().GetComponent<engine::Animator>();
    // Asking for the state that already runs returns before Play, so the expression carries on
    // undisturbed.
    if (!animator || animator->GetCurrentState(0).name == name) return;
    animator->Play(name);
}

}  // namespace BexaBase::GameTemplates::SwipeToShoot
