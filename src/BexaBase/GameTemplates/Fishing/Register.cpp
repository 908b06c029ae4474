/*
 * Puts the fishing rod's manager into the engine's registry under its full dotted name, written
 * out by hand.
 */
#include "BexaBase/GameTemplates/Fishing/Register.h"

#include "BexaBase/GameTemplates/Fishing/FishingGameManager.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Fishing {

void Register() {
    engine::Registry::Instance().Add<FishingGameManager>("BexaBase.GameTemplates.Fishing.FishingGameManager");
}

}  // namespace BexaBase::GameTemplates::Fishing
