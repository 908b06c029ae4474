/*
 * Adds the fruit game's component types to the engine's registry, each under its class name with a
 * dotted prefix, such as "BexaBase.GameTemplates.FruitSlicing.FNFruit".
 */
#include "BexaBase/GameTemplates/FruitSlicing/Register.h"

#include "BexaBase/GameTemplates/FruitSlicing/FNBlade.h"
#include "BexaBase/GameTemplates/FruitSlicing/FNFruit.h"
#include "BexaBase/GameTemplates/FruitSlicing/FNFruitSpawner.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::FruitSlicing {

void Register() {
    auto& r = engine::Registry::Instance();
    // The closing dot belongs to the prefix, because the class names are appended to it directly.
    const std::string space = "BexaBase.GameTemplates.FruitSlicing.";
    r.Add<FNBlade>(space + "FNBlade");
    r.Add<FNFruitSpawner>(space + "FNFruitSpawner");
    r.Add<FNFruit>(space + "FNFruit");
    r.Add<AngularVelocity2DSetter>(space + "AngularVelocity2DSetter");
}

}  // namespace BexaBase::GameTemplates::FruitSlicing
