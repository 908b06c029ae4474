/*
 * Adds the popping game's handler and drifter to the engine's type registry. Each is registered
 * under a full dotted name built from the shared prefix.
 */
#include "BexaBase/GameTemplates/Popping/Register.h"

#include "BexaBase/GameTemplates/Popping/PopMovingObject.h"
#include "BexaBase/GameTemplates/Popping/PopMovingObjectsHandler.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Popping {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.Popping.";
    r.Add<PopMovingObjectsHandler>(space + "PopMovingObjectsHandler");
    r.Add<PopMovingObject>(space + "PopMovingObject");
}

}  // namespace BexaBase::GameTemplates::Popping
