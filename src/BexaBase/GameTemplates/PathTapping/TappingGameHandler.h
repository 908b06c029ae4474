#pragma once
// The tapping game: treats come in from the screen's edges along paths, one every two seconds, once started.

#include <vector>

#include "BexaBase/GameTemplates/PathTapping/PathFollowGameHandler.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameTemplates::PathTapping {

/// Spawns followers at random edges until it goes; it never ends play by itself. A follower hidden at the end of
/// its path comes back as a later spawn, so a long game makes no more followers than are out at once.
class TappingGameHandler : public PathFollowGameHandler {
public:
    static constexpr double kSpawnSeconds = 2;

    static void Describe(engine::Type<TappingGameHandler>& type);

    virtual void StartGame();
    /// Starts the spawning once, the first time it is called.
    void StopTutorialAndStartGame();
    virtual engine::Routine SpawnObjectAtRandomEdge();
    /// A follower at a random point of a random screen edge, under this handler.
    engine::Object& SpawningLogicAtRandomEdge();
    int GetSortingOrder() { return ++_sortingOrder; }
    virtual void PlayLightParticle(engine::Handle<engine::Transform> at);
    void PlayDestroyParticle(engine::Handle<engine::Transform> at);

    bool _isTutorialOn = true;
    std::vector<engine::Gradient> trailGradients;
    int _sortingOrder = 1;
    engine::Handle<engine::ParticleSystem> lightTapParticle;
    engine::Handle<engine::ParticleSystem> destroyParticle;

private:
    engine::Object* HiddenFollower() const;
};

}  // namespace BexaBase::GameTemplates::PathTapping
