/*
 * Adds both whack-a-mole components to the engine's type registry under their dotted names, the
 * prefix being shared so that the two stay in one namespace.
 */
#include "BexaBase/GameTemplates/WhackAMole/Register.h"

#include "BexaBase/GameTemplates/WhackAMole/Character.h"
#include "BexaBase/GameTemplates/WhackAMole/WhackAMoleManager.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::WhackAMole {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.WhackAMole.";
    r.Add<WhackAMoleManager>(space + "WhackAMoleManager");
    r.Add<Character>(space + "Character");
}

}  // namespace BexaBase::GameTemplates::WhackAMole
