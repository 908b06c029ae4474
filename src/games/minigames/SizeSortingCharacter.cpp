/*
 * Plays a character's animations by state name and tints and stops its crumb effects. The chew
 * state and the two lists of reactions all go through `Play`, which does nothing without an
 * animator or a name, so content may leave a state unset.
 */
#include "games/minigames/SizeSortingCharacter.h"

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"

namespace MiniGames {

void SizeSortingCharacter::Describe(engine::Type<SizeSortingCharacter>& type) {
    type.Field("_eatingAnimStateName", &SizeSortingCharacter::_eatingAnimStateName)
        .Field("_burpAndSlurp", &SizeSortingCharacter::_burpAndSlurp)
        .Field("AngryAndSad", &SizeSortingCharacter::AngryAndSad)
        .Field("_container", &SizeSortingCharacter::_container)
        .Field("_mouthCrumEffectList", &SizeSortingCharacter::_mouthCrumEffectList)
        .Operation("PlayCharacterAnimation", &SizeSortingCharacter::PlayCharacterAnimation)
        .Operation("PlayAnimAfterEating", &SizeSortingCharacter::PlayAnimAfterEating)
        .Operation("PlayAngryOrSadAnim", &SizeSortingCharacter::PlayAngryOrSadAnim)
        .Operation("StopAllParticleSystems", &SizeSortingCharacter::StopAllParticleSystems);
}

void SizeSortingCharacter::Awake() {
    if (auto* animator = GetObject().GetComponentInChildren<engine::Animator>(true)) _animator = animator;
}

void SizeSortingCharacter::OnEnable() { StopAllParticleSystems(); }

void SizeSortingCharacter::Play(const std::string& state) {
    if (_animator && !state.empty()) _animator->Play(state);
}

void SizeSortingCharacter::PlayOneOf(const std::vector<std::string>& states) {
    // An empty list is turned away before the draw, as there would be no element to pick.
    if (!states.empty()) Play(engine::Random::Instance().Element(states));
}

void SizeSortingCharacter::PlayCharacterAnimation() { Play(_eatingAnimStateName); }
void SizeSortingCharacter::PlayAnimAfterEating() { PlayOneOf(_burpAndSlurp); }
void SizeSortingCharacter::PlayAngryOrSadAnim() { PlayOneOf(AngryAndSad); }

void SizeSortingCharacter::UpdateColorOfMouthCrumEffect(glm::vec4 min, glm::vec4 max) {
    // One draw per effect moves all four channels together, so the colour lies on the straight
    // line between the two: from (1, 0, 0, 1) to (1, 1, 0, 1) a draw of 0.25 gives (1, 0.25, 0,
    // 1).
    for (const auto& effect : _mouthCrumEffectList)
        if (effect) effect->startColor = min + (max - min) * engine::Random::Instance().Value();
}

void SizeSortingCharacter::StopAllParticleSystems() {
    for (const auto& effect : _mouthCrumEffectList)
        if (effect) effect->Stop();
}

}  // namespace MiniGames
