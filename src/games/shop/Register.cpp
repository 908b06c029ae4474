/*
 * Enters the shop's components in the engine's registry under their full dotted names. The nested
 * picture group has an entry of its own, as PizzaGameManager describes a field that holds a list
 * of them.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/shop/CheeseGame.h"
#include "games/shop/PizzaOrder.h"
#include "games/shop/SauceGame.h"

namespace games::shop {

void Register() {
    auto& r = engine::Registry::Instance();
    r.Add<Tobrel::SauceGame>("Tobrel.SauceGame");
    r.Add<Tobrel::CheeseGame>("Tobrel.CheeseGame");
    r.Add<Tobrel::PizzaGameManager>("Tobrel.PizzaGameManager");
    r.Add<Tobrel::PizzaGameManager::PizzaSpriteRenderers>("Tobrel.PizzaGameManager.PizzaSpriteRenderers");
    r.Add<_Tobrel::Scripts::JuiceGameManager>("_Tobrel.Scripts.JuiceGameManager");
    r.Add<_Tobrel::Scripts::RandomPizzaSelector>("_Tobrel.Scripts.RandomPizzaSelector");
}

}  // namespace games::shop
