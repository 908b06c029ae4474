/*
 * Enters the components of the sorting game in the engine's registry, from the spawner and its
 * bubbles to the basket, table and score keeper. Each is paired with a string name that is written
 * out separately from the C++ class name, so the two have to be matched by hand when a component
 * is added.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/popping_sorting/BasketCollision.h"
#include "games/popping_sorting/BubbleMovement.h"
#include "games/popping_sorting/BubbleSpawner.h"
#include "games/popping_sorting/InputHandler.h"
#include "games/popping_sorting/PoppingSortingGameManager.h"
#include "games/popping_sorting/TableCollision.h"

namespace games::popping_sorting {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<PoppingSortingGame::BasketCollision>("PoppingSortingGame.BasketCollision");
    registry.Add<PoppingSortingGame::BubbleMovement>("PoppingSortingGame.BubbleMovement");
    registry.Add<PoppingSortingGame::BubbleSpawner>("PoppingSortingGame.BubbleSpawner");
    registry.Add<PoppingSortingGame::InputHandler>("PoppingSortingGame.InputHandler");
    registry.Add<PoppingSortingGame::PoppingSortingGameManager>("PoppingSortingGame.PoppingSortingGameManager");
    registry.Add<PoppingSortingGame::TableCollision>("PoppingSortingGame.TableCollision");
}

}  // namespace games::popping_sorting
