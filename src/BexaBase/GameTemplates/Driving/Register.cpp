/*
 * Adds the driving components to the engine's registry, which files each type under a dotted name.
 */
#include "BexaBase/GameTemplates/Driving/Register.h"

#include "BexaBase/GameTemplates/Driving/DSLManager.h"
#include "BexaBase/GameTemplates/Driving/DTLManager.h"
#include "BexaBase/GameTemplates/Driving/InfiniteObjectSpawner.h"
#include "BexaBase/GameTemplates/Driving/InteractableObject.h"
#include "BexaBase/GameTemplates/Driving/PressArea.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Driving {

void Register() {
    auto& r = engine::Registry::Instance();
    // The names are spelled out rather than taken from the types, so a class and its string have
    // to be renamed together for the two to keep matching.
    const std::string space = "BexaBase.GameTemplates.Driving.";
    r.Add<DTLManager>(space + "DTLManager");
    r.Add<InteractableObject>(space + "InteractableObject");
    r.Add<InteractableObjectHandler>(space + "InteractableObjectHandler");
    r.Add<PressArea>(space + "PressArea");
    r.Add<DSLManager>(space + "DSLManager");
    r.Add<InfiniteObjectSpawner>(space + "InfiniteObjectSpawner");
}

}  // namespace BexaBase::GameTemplates::Driving
