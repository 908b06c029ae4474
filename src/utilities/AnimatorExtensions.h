#pragma once
// Which state an animator is in, by name or by hash.

#include <string_view>

#include "engine/animation/Animator.h"

namespace utilities {

/// Stateless animator helpers.
class AnimatorExtensions {
public:
    /// True when the current state of `layer` has the name's hash. Our transitions switch states at once, so a
    /// state is never only being transitioned into: the current state is the one that counts. An animator without
    /// states plays none; a layer other than 0 throws, as the animator does.
    static bool IsPlaying(const engine::Animator& animator, std::string_view stateName, int layer = 0);
    static bool IsPlaying(const engine::Animator& animator, int stateHash, int layer = 0);
};

}  // namespace utilities
