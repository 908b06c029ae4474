#pragma once
// Animation states played by short keys, on whichever holder among a parent's children is active.

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

/// One entry of a key-to-state map.
struct AnimStateEntry {
    static void Describe(engine::Type<AnimStateEntry>& type) {
        type.Field("key", &AnimStateEntry::key).Field("state", &AnimStateEntry::state);
    }
    std::string key;
    std::string state;
};

/// Maps keys to an animator's state names.
class AnimDataHolder : public engine::Component {
public:
    static void Describe(engine::Type<AnimDataHolder>& type) {
        type.Field("_targetAnimator", &AnimDataHolder::_targetAnimator)
            .Field("AnimationStates", &AnimDataHolder::AnimationStates)
            .Operation("PlayAnimationWithKey", &AnimDataHolder::PlayAnimationWithKey);
    }

    /// Plays the state the key maps to; an unknown key is an error.
    void PlayAnimationWithKey(std::string key);

    engine::Handle<engine::Animator> _targetAnimator;
    std::vector<AnimStateEntry> AnimationStates;
};

/// Forwards keys to the first active holder beneath a parent.
class ActiveAnimatorControl : public engine::Component {
public:
    static void Describe(engine::Type<ActiveAnimatorControl>& type) {
        type.Field("_parentTransform", &ActiveAnimatorControl::_parentTransform)
            .Operation("GetActiveAnimator", &ActiveAnimatorControl::GetActiveAnimator)
            .Operation("PlayAnimationWithKey", &ActiveAnimatorControl::PlayAnimationWithKey);
    }

    void GetActiveAnimator();
    void PlayAnimationWithKey(std::string key);

    engine::Handle<engine::Transform> _parentTransform;
    engine::Handle<AnimDataHolder> _activeAnimData;
};
