#pragma once
// A monster of the chomping-monster game: its animations, by name.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace MiniGames {

/// Waits when shown; eats, burps, slurps, clowns, and is cross or sad, on call. Cross and sad take turns, sad first.
class ChompingMonsterCharacterController : public engine::Component {
public:
    static void Describe(engine::Type<ChompingMonsterCharacterController>& type);

    void PlayIdleAnimation() { Play(_idle); }
    void PlayEatingAnimation() { Play(_eating); }
    void PlayBurpingAnimation() { Play(_burp); }
    void PlaySlurpingAnimation() { Play(_slurp); }
    void PlayFunnyAnimation() { Play(_funny); }
    void PlayAngryAnimation() { Play(_angry); }
    void PlaySadAnimation() { Play(_sad); }
    void PlayRandomAnimBurpSlurpFunny();
    void PlayRandomAnimAngrySad();

    engine::Handle<engine::Animator> _animator;
    std::string _idle = "Idle", _eating = "Eat", _burp = "Burp", _slurp = "Slurp", _funny = "Funny", _angry = "Angry",
                _sad = "Sad";
    bool _canToggleangrySadAnim = false;

protected:
    void OnEnable() override { PlayIdleAnimation(); }

private:
    void Play(const std::string& state);
};

}  // namespace MiniGames
