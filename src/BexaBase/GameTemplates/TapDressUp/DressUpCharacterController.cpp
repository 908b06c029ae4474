/*
 * Finds the character's animator once in Start and switches its state by name; before Start, or
 * with no animator found, a request does nothing.
 */
#include "BexaBase/GameTemplates/TapDressUp/DressUpCharacterController.h"

#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::TapDressUp {

void DressUpCharacterController::Start() {
    _anim = engine::Handle<engine::Animator>(GetObject().GetComponentInChildren<engine::Animator>());
}

void DressUpCharacterController::PlayAnimation(const std::string& animId) {
    if (!_anim || _anim->GetCurrentState(0).name == animId) return;
    _anim->Play(animId);
}

}  // namespace BexaBase::GameTemplates::TapDressUp
