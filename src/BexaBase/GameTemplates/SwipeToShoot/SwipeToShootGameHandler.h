#pragma once
// Fling characters from a fixed pool: each swipe launches the next one from where the finger landed.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "BexaBase/Core/MiniGameAudio.h"
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeInAnyDirection.h"
#include "BexaBase/GameUtils/ParticleEffectsHelper.h"
#include "engine/animation/Clip.h"

namespace BexaBase::GameTemplates::SwipeToShoot {

/// Builds its pool before the first frame: `maxSpawnableObjects` hidden copies of its templates, drawn at random.
/// A swipe (bound to `SpawnTheObject`) launches the front copy along the swipe and puts it at the back, so once
/// all have flown the oldest flies again from wherever it is. A copy that leaves the view is hidden. A launched
/// character's contact plays a tap particle at it and the hit sound.
class SwipeToShootGameHandler : public SwipeInAnyDirection {
public:
    using Clip = MiniGameAudioHandler::Clip;

    static void Describe(engine::Type<SwipeToShootGameHandler>& type);

    void SpawnTheObject();
    void MoveTheObject(engine::Object& object, glm::vec3 direction);
    std::string GetRandomExpressionAnim() const;
    /// Plays the move sounds in turn.
    void ChooseAndPlayRandomFallClip();

    /// The pool, front first (the next to fly).
    const std::deque<engine::Handle<engine::Object>>& Pool() const { return _spawnedObjects; }

    std::vector<engine::Handle<engine::Object>> spawnableTemplates;
    std::vector<std::shared_ptr<const engine::Clip>> expressionAnimations;
    std::vector<Clip> moveSounds;
    int maxSpawnableObjects = 50;
    float minimumMoveSpeed = 6, maximumMoveSpeed = 10;
    Clip targetHitSound;

protected:
    void Start() override;
    void Update() override;

private:
    void OnHit(engine::Handle<engine::Object> object);
    bool InView(const engine::Object& object) const;

    engine::Handle<MiniGameAudioHandler> _gameAudio;
    engine::Handle<GameUtils::ParticleEffectsHelper> _particleEffectsHelper;
    int _previousIndex = 0;
    std::deque<engine::Handle<engine::Object>> _spawnedObjects;
    std::vector<engine::Handle<engine::Object>> _watched;  // launched and not yet out of view
};

}  // namespace BexaBase::GameTemplates::SwipeToShoot
