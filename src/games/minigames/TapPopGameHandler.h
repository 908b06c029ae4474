#pragma once
// The tap-pop game: foods come in from the screen's edges along the paths in turn, and taps change and burst them.

#include <vector>

#include <glm/glm.hpp>

#include "BexaBase/GameTemplates/PathTapping/TappingGameHandler.h"

namespace MiniGames {

/// Once started, sends a follower out at a random edge every `_minSpawnWaitTime` to `_maxSpawnWaitTime` seconds,
/// on the paths one after another. A follower starts on the first picture of a random set and each tap moves it on
/// through that set, staying on the last; its sparkle takes the set's colour from `particleColor` (0 to 255).
class TapPopGameHandler : public BexaBase::GameTemplates::PathTapping::TappingGameHandler {
public:
    static void Describe(engine::Type<TapPopGameHandler>& type);

    void ChangeTheSprite(engine::Handle<engine::SpriteRenderer> current) override;
    std::shared_ptr<const engine::Sprite> AssignSprite() override;
    void StartGame() override;
    engine::Routine SpawnObjectAtRandomEdge() override;
    void PlayLightParticle(engine::Handle<engine::Transform> at) override;

    int _counter = 0;
    std::vector<glm::vec4> particleColor;
    float _minSpawnWaitTime = 2;
    float _maxSpawnWaitTime = 5;
};

}  // namespace MiniGames
