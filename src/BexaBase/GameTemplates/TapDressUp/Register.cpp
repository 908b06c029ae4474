/*
 * Adds the tap dress-up types to the shared engine registry, each under a dotted name made of the
 * common prefix and the class name.
 */
#include "BexaBase/GameTemplates/TapDressUp/Register.h"

#include "BexaBase/GameTemplates/TapDressUp/DressUpCharacterController.h"
#include "BexaBase/GameTemplates/TapDressUp/TapAndDressUpGameHandler.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::TapDressUp {

// The structs are listed too because the handler's customizableBodyParts field is built from them.
void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.TapDressUp.";
    r.Add<IndividualParts>(space + "IndividualParts");
    r.Add<CustomizableSprites>(space + "CustomizableSprites");
    r.Add<BodyPartCollection>(space + "BodyPartCollection");
    r.Add<TapAndDressUpGameHandler>(space + "TapAndDressUpGameHandler");
    r.Add<DressUpCharacterController>(space + "DressUpCharacterController");
}

}  // namespace BexaBase::GameTemplates::TapDressUp
