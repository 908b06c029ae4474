/*
 * Feeds a stream of followers into the game and keeps their pictures and sparkle colours matched.
 * StartGame begins an endless routine that gives a spawned follower a picture and a path. Taps
 * later come back through ChangeTheSprite and PlayLightParticle, which both find the set from the
 * picture now shown. A set's index also picks its colour, so the two lists must keep the same
 * order.
 */
#include "games/minigames/TapPopGameHandler.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "games/minigames/TapPopGamePathFollower.h"

namespace MiniGames {

void TapPopGameHandler::Describe(engine::Type<TapPopGameHandler>& type) {
    type.Base<TappingGameHandler>()
        .Field("particleColor", &TapPopGameHandler::particleColor)
        .Field("_minSpawnWaitTime", &TapPopGameHandler::_minSpawnWaitTime)
        .Field("_maxSpawnWaitTime", &TapPopGameHandler::_maxSpawnWaitTime);
}

void TapPopGameHandler::StartGame() { StartRoutine(SpawnObjectAtRandomEdge()); }

engine::Routine TapPopGameHandler::SpawnObjectAtRandomEdge() {
    for (;;) {
        engine::Object& spawned = SpawningLogicAtRandomEdge();
        if (auto* follower = spawned.GetComponent<TapPopGamePathFollower>()) {
            const auto sprite = AssignSprite();
            // The paths go round in turn: with three curves, counts 0, 1, 2 and 3 give curves 0,
            // 1, 2 and 0. The count moves on only when the spawned object has a follower.
            const auto path = curves[size_t(_counter % int(curves.size()))];
            ++_counter;
            follower->SetUpThePathFollower(sprite, path);
        }
        co_await engine::Seconds(engine::Random::Instance().Range(_minSpawnWaitTime, _maxSpawnWaitTime));
    }
}

std::shared_ptr<const engine::Sprite> TapPopGameHandler::AssignSprite() {
    return engine::Random::Instance().Element(spriteSets).sprites.front();
}

void TapPopGameHandler::ChangeTheSprite(engine::Handle<engine::SpriteRenderer> current) {
    const int set = GetSpriteIndex(current->sprite);
    if (set < 0) return;
    const auto& sprites = spriteSets[size_t(set)].sprites;
    const auto at = std::find(sprites.begin(), sprites.end(), current->sprite);
    // The last picture has no successor and stays: in a set of three, index 2 plus 1 is the end.
    if (at + 1 < sprites.end()) current->sprite = *(at + 1);
}

void TapPopGameHandler::PlayLightParticle(engine::Handle<engine::Transform> at) {
    if (!lightTapParticle) return;
    if (auto* renderer = at->GetObject().GetComponent<engine::SpriteRenderer>()) {
        const int set = GetSpriteIndex(renderer->sprite);
        // A set without a colour of its own leaves the sparkle in the colour it last had.
        if (set >= 0 && set < int(particleColor.size())) {
            const glm::vec4 c = particleColor[size_t(set)];
            lightTapParticle->startColor = {c.r / 255, c.g / 255, c.b / 255, 1};
        }
    }
    lightTapParticle->GetTransform().SetPosition(at->Position());
    lightTapParticle->Play();
}

}  // namespace MiniGames
