/*
 * Adds the race's obstacle, racer and manager types to the engine's type registry. Each gets a
 * full dotted name made from the common prefix, so the three stay under one namespace there.
 */
#include "BexaBase/GameTemplates/Racing/Register.h"

#include "BexaBase/GameTemplates/Racing/CharacterRacingManager.h"
#include "BexaBase/GameTemplates/Racing/RacingCharacterController.h"
#include "BexaBase/GameTemplates/Racing/RacingObstacle.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Racing {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.Racing.";
    r.Add<RacingObstacle>(space + "RacingObstacle");
    r.Add<RacingCharacterController>(space + "RacingCharacterController");
    r.Add<CharacterRacingManager>(space + "CharacterRacingManager");
}

}  // namespace BexaBase::GameTemplates::Racing
