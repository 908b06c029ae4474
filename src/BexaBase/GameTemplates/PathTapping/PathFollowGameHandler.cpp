/*
 * Chooses sprites for the path game from sets of sprites. A new sprite comes from a random set,
 * while a change moves on to the set after the one that holds the current sprite.
 */
#include "BexaBase/GameTemplates/PathTapping/PathFollowGameHandler.h"

#include <algorithm>

#include "BexaBase/GameUtils/ParticleEffectsHelper.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::PathTapping {

void PathFollowGameHandler::Describe(engine::Type<PathFollowGameHandler>& type) {
    type.Field("spawnableObject", &PathFollowGameHandler::spawnableObject)
        .Field("curves", &PathFollowGameHandler::curves)
        .Field("spriteSets", &PathFollowGameHandler::spriteSets)
        .Field("onTapOnTheFollower", &PathFollowGameHandler::onTapOnTheFollower)
        .Operation("Tap", &PathFollowGameHandler::Tap);
}

void PathFollowGameHandler::Start() {
    camera = engine::Handle<engine::Camera>(engine::Camera::Main());
    // Looked for only on this handler's own object.
    particleEffectOnShow =
        engine::Handle<GameUtils::ParticleEffectOnShow>(GetObject().GetComponent<GameUtils::ParticleEffectOnShow>());
}

int PathFollowGameHandler::GetSpriteIndex(const std::shared_ptr<const engine::Sprite>& sprite) const {
    for (size_t i = 0; i < spriteSets.size(); ++i) {
        const auto& sprites = spriteSets[i].sprites;
        if (std::find(sprites.begin(), sprites.end(), sprite) != sprites.end()) return int(i);
    }
    // ChangeTheSprite relies on -1 here: adding 1 gives 0, the first set.
    return -1;
}

void PathFollowGameHandler::ChangeTheSprite(engine::Handle<engine::SpriteRenderer> current) {
    // Wraps after the last set: with 3 sets, 0 leads to 1 and 2 back to 0. Needs a live renderer
    // and at least one set.
    const int next = (GetSpriteIndex(current->sprite) + 1) % int(spriteSets.size());
    current->sprite = engine::Random::Instance().Element(spriteSets[size_t(next)].sprites);
}

std::shared_ptr<const engine::Sprite> PathFollowGameHandler::AssignSprite() {
    // The set is drawn before the sprite, so a set's chance does not depend on how many sprites it
    // holds.
    return engine::Random::Instance().Element(engine::Random::Instance().Element(spriteSets).sprites);
}

void PathFollowGameHandler::Tap() { platform::Log("Tapped"); }

}  // namespace BexaBase::GameTemplates::PathTapping
