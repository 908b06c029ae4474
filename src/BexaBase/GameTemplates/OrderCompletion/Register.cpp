/*
 * Adds the shop game's types to the engine's registry, each under the prefix
 * BexaBase.GameTemplates.OrderCompletion followed by its class name. ShelfData is no component but
 * is added as well, because the pool handler's shelf list is made of it.
 */
#include "BexaBase/GameTemplates/OrderCompletion/Register.h"

#include "BexaBase/GameTemplates/OrderCompletion/ObjectPoolHandler.h"
#include "BexaBase/GameTemplates/OrderCompletion/OrderCharacter.h"
#include "BexaBase/GameTemplates/OrderCompletion/OrderManager.h"
#include "BexaBase/GameTemplates/OrderCompletion/OrderObject.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::OrderCompletion {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.OrderCompletion.";
    r.Add<CharacterManager>(space + "CharacterManager");
    r.Add<OrderCharacter>(space + "OrderCharacter");
    r.Add<ShelfData>(space + "ShelfData");
    r.Add<ObjectPoolHandler>(space + "ObjectPoolHandler");
    r.Add<OrderObject>(space + "OrderObject");
    r.Add<OrderManager>(space + "OrderManager");
}

}  // namespace BexaBase::GameTemplates::OrderCompletion
