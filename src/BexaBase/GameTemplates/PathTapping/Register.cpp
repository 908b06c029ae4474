/*
 * Adds the path games' types to the engine's registry, each under the namespace prefix and its own
 * name.
 */
#include "BexaBase/GameTemplates/PathTapping/Register.h"

#include "BexaBase/GameTemplates/PathTapping/TappingGameHandler.h"
#include "BexaBase/GameTemplates/PathTapping/TappingGamePathFollower.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::PathTapping {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.PathTapping.";
    // SpriteSet is nested in the handler class, yet its registered name hangs straight from the
    // namespace.
    r.Add<PathFollowGameHandler::SpriteSet>(space + "SpriteSet");
    r.Add<PathFollowGameHandler>(space + "PathFollowGameHandler");
    r.Add<TappingGameHandler>(space + "TappingGameHandler");
    r.Add<TappingGamePathFollower>(space + "TappingGamePathFollower");
}

}  // namespace BexaBase::GameTemplates::PathTapping
