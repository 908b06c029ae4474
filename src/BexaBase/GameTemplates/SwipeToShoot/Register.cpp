/*
 * Adds three component types to the shared registry, each under a common dotted prefix plus its
 * name. The names are plain strings, so renaming a class in C++ does not change what it is
 * registered as.
 */
#include "BexaBase/GameTemplates/SwipeToShoot/Register.h"

#include "BexaBase/GameTemplates/SwipeToShoot/SwipeInAnyDirection.h"
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeToShootGameHandler.h"
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeToShootObject.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::SwipeToShoot {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.SwipeToShoot.";
    r.Add<SwipeInAnyDirection>(space + "SwipeInAnyDirection");
    r.Add<SwipeToShootGameHandler>(space + "SwipeToShootGameHandler");
    r.Add<SwipeToShoot_Object>(space + "SwipeToShoot_Object");
}

}  // namespace BexaBase::GameTemplates::SwipeToShoot
