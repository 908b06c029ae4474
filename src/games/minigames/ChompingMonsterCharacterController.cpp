/*
 * Plays the monster's animations by state name, either a given one or one picked from a group.
 * Play is the gate to the animator. The burp, slurp and funny group is picked at random, while
 * angry and sad take turns through a flag kept between calls.
 */
#include "games/minigames/ChompingMonsterCharacterController.h"

#include "engine/scene/Random.h"

namespace MiniGames {

void ChompingMonsterCharacterController::Describe(engine::Type<ChompingMonsterCharacterController>& type) {
    using C = ChompingMonsterCharacterController;
    type.Field("_animator", &C::_animator)
        .Field("_idle", &C::_idle)
        .Field("_eating", &C::_eating)
        .Field("_burp", &C::_burp)
        .Field("_slurp", &C::_slurp)
        .Field("_funny", &C::_funny)
        .Field("_angry", &C::_angry)
        .Field("_sad", &C::_sad)
        .Field("_canToggleangrySadAnim", &C::_canToggleangrySadAnim)
        .Operation("PlayIdleAnimation", &C::PlayIdleAnimation)
        .Operation("PlayEatingAnimation", &C::PlayEatingAnimation)
        .Operation("PlayBurpingAnimation", &C::PlayBurpingAnimation)
        .Operation("PlaySlurpingAnimation", &C::PlaySlurpingAnimation)
        .Operation("PlayFunnyAnimation", &C::PlayFunnyAnimation)
        .Operation("PlayAngryAnimation", &C::PlayAngryAnimation)
        .Operation("PlaySadAnimation", &C::PlaySadAnimation)
        .Operation("PlayRandomAnimBurpSlurpFunny", &C::PlayRandomAnimBurpSlurpFunny)
        .Operation("PlayRandomAnimAngrySad", &C::PlayRandomAnimAngrySad);
}

// A missing animator or an empty state name makes this do nothing, so a monster may leave some of
// its animations unset.
void ChompingMonsterCharacterController::Play(const std::string& state) {
    if (_animator && !state.empty()) _animator->Play(state);
}

void ChompingMonsterCharacterController::PlayRandomAnimBurpSlurpFunny() {
    // Nothing remembers the last pick, so the same animation can come twice in a row. The default
    // branch takes the remaining value, so every draw leads to an animation call.
    switch (engine::Random::Instance().Range(0, 3)) {
        case 0:
            PlayBurpingAnimation();
            break;
        case 1:
            PlaySlurpingAnimation();
            break;
        default:
            PlayFunnyAnimation();
            break;
    }
}

// Despite its name, nothing here is random: starting from true, the calls give angry, sad, angry.
// The flag flips on every call, even if Play had nothing to show.
void ChompingMonsterCharacterController::PlayRandomAnimAngrySad() {
    if (_canToggleangrySadAnim)
        PlayAngryAnimation();
    else
        PlaySadAnimation();
    _canToggleangrySadAnim = !_canToggleangrySadAnim;
}

}  // namespace MiniGames
