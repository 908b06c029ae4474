/*
 * Adds the bouncing toy's five component types to the engine's shared registry, under names that
 * share one prefix.
 */
#include "BexaBase/GameTemplates/DragAndBounce/Register.h"

#include "BexaBase/GameTemplates/DragAndBounce/DragAndBounceGameHandler.h"
#include "BexaBase/GameTemplates/DragAndBounce/DragAndBounceObject.h"
#include "BexaBase/GameTemplates/DragAndBounce/DragTarget.h"
#include "BexaBase/GameTemplates/DragAndBounce/RigidBodyCollisions.h"
#include "BexaBase/GameTemplates/DragAndBounce/ScreenColliderHandler.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::DragAndBounce {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.DragAndBounce.";
    r.Add<DragAndBounceGameHandler>(space + "DragAndBounceGameHandler");
    // The registered name has an underscore that the class name lacks. It is the one entry here
    // that differs from its class, so it can't be derived from the C++ name.
    r.Add<DragAndBounceObject>(space + "DragAndBounce_Object");
    r.Add<DragTarget>(space + "DragTarget");
    r.Add<RigidBodyCollisions>(space + "RigidBodyCollisions");
    r.Add<ScreenColliderHandler>(space + "ScreenColliderHandler");
}

}  // namespace BexaBase::GameTemplates::DragAndBounce
