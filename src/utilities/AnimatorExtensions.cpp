/*
 * Compares the hash of a layer's current state with the wanted one; names are hashed first.
 */
#include "utilities/AnimatorExtensions.h"

namespace utilities {

bool AnimatorExtensions::IsPlaying(const engine::Animator& animator, std::string_view stateName, int layer) {
    return IsPlaying(animator, engine::Animator::StringToHash(stateName), layer);
}

bool AnimatorExtensions::IsPlaying(const engine::Animator& animator, int stateHash, int layer) {
    // Read before the check below, so a bad layer throws even without states.
    const engine::StateInfo state = animator.GetCurrentState(layer);
    if (!animator.controller || animator.controller->states.empty()) return false;
    return state.shortNameHash == stateHash;
}

}  // namespace utilities
