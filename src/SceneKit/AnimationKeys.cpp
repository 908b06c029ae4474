/*
 * Plays animation states by key, either on a holder directly or through a control that remembers
 * one holder.
 */
#include "SceneKit/AnimationKeys.h"

#include <stdexcept>

#include "engine/scene/Object.h"

void AnimDataHolder::PlayAnimationWithKey(std::string key) {
    // The first matching entry wins, so a duplicate key further down is never reached.
    for (const auto& entry : AnimationStates)
        if (entry.key == key) {
            _targetAnimator->Play(entry.state, 0, 0);
            return;
        }
    throw std::out_of_range("no animation state for the key \"" + key + "\"");
}

void ActiveAnimatorControl::GetActiveAnimator() {
    // Cleared first, so a search that finds nothing leaves no stale holder.
    _activeAnimData = nullptr;
    for (engine::Object* child : _parentTransform->ChildObjects())
        if (auto* holder = child->GetComponentInChildren<AnimDataHolder>()) {
            _activeAnimData = holder;
            return;
        }
}

// Uses the holder found by the last GetActiveAnimator, which must have run and found one; call it
// again when the active child changes.
void ActiveAnimatorControl::PlayAnimationWithKey(std::string key) { _activeAnimData->PlayAnimationWithKey(key); }
