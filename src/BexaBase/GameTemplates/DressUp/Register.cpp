/*
 * Adds DressUpGameManager to the engine's registry under its full dotted name, the string that
 * stands for the type there.
 */
#include "BexaBase/GameTemplates/DressUp/Register.h"

#include "BexaBase/GameTemplates/DressUp/DressUpGameManager.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::DressUp {

void Register() {
    engine::Registry::Instance().Add<DressUpGameManager>("BexaBase.GameTemplates.DressUp.DressUpGameManager");
}

}  // namespace BexaBase::GameTemplates::DressUp
