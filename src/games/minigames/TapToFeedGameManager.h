#pragma once
// The tap-to-feed game: treats rise in waves, a tap feeds one to the character on screen, and characters take turns.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace MiniGames {

/// A wave starts a treat from a random spawner every `_spawnInterval` seconds, taken from a pool of one copy of each
/// template, until it has started its quota and one has been tapped; 2 s after its last treat is back the character
/// leaves and another comes in, and the next wave begins. A wave waits while every treat is out. The first switch
/// only brings a character in; with a single character it stays.
class TapToFeedGameManager : public engine::Component {
public:
    /// One who eats.
    struct Character {
        static void Describe(engine::Type<Character>& type) {
            type.Field("Obj", &Character::Obj)
                .Field("Animator", &Character::Animator)
                .Field("EatingStateName", &Character::EatingStateName);
        }
        engine::Handle<engine::Object> Obj;
        engine::Handle<engine::Animator> Animator;
        std::string EatingStateName;
    };

    static void Describe(engine::Type<TapToFeedGameManager>& type);

    static constexpr float kOutY = -6.5f, kMoveSeconds = 0.5f, kSwitchDelay = 2;
    static constexpr int kLeastQuota = 3, kMostQuota = 9;

    void StartSpawning();
    void SwitchCharacter();
    void ReleaseTapToFeedObject(engine::Handle<engine::Object> treat);
    void OnObjectTap();

    size_t IdleCount() const { return _allTapToFeedObjects.size(); }
    size_t InUseCount() const { return _tapToFeedObjectsInUse.size(); }
    int SwitchCharacterCounter() const { return _switchCharacterCounter; }
    int ActiveCharacterIndex() const { return _activeCharacterIndex; }

    std::vector<engine::Handle<engine::Object>> _backgrounds;
    std::vector<engine::Handle<engine::Object>> _tutorialObjects;
    std::vector<engine::Handle<engine::Object>> _tapToFeedObjects;
    std::vector<engine::Handle<engine::Transform>> _spawners;
    std::vector<Character> _characters;
    engine::Handle<engine::ParticleSystem> _eatingEffect;
    std::shared_ptr<const engine::AudioClip> _tapSound;
    std::shared_ptr<const engine::AudioClip> _eatingSound;
    std::vector<std::shared_ptr<const engine::AudioClip>> _characterInSounds;
    std::shared_ptr<const engine::AudioClip> _characterOutSound;
    float _spawnInterval = 1.5f;
    /// Raised for each treat tapped, the tutorial's too.
    engine::EventList<> onTreatTapped;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Wave();
    engine::Routine Bite();
    void Arrived();
    static void Play(const std::shared_ptr<const engine::AudioClip>& clip);

    int _activeCharacterIndex = 0;
    int _switchCharacterCounter = 0;
    int _spawnCounter = 0;
    int _releaseCounter = 0;
    bool _objectWasTapped = false;
    bool _initialCharacterSwitch = false;
    std::vector<engine::Handle<engine::Object>> _allTapToFeedObjects;
    std::vector<engine::Handle<engine::Object>> _tapToFeedObjectsInUse;
    int tweenCompleteListener_ = -1, tapListener_ = -1;
};

}  // namespace MiniGames
