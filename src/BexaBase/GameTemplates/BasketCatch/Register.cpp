#include "BexaBase/GameTemplates/BasketCatch/Register.h"

#include "BexaBase/GameTemplates/BasketCatch/Basket.h"
#include "BexaBase/GameTemplates/BasketCatch/SimpleObjectSpawner.h"
#include "BexaBase/GameTemplates/BasketCatch/SimpleRigidBody.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::BasketCatch {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.BasketCatch.";
    r.Add<FloatRange>(space + "FloatRange");
    r.Add<Basket>(space + "Basket");
    r.Add<SimpleObjectSpawner>(space + "SimpleObjectSpawner");
    r.Add<SimpleRigidBody>(space + "SimpleRigidBody");
}

}  // namespace BexaBase::GameTemplates::BasketCatch
