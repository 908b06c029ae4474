/*
 * Registers the 3D cooking components by string key, most under Cook3D. The keys are literals, so
 * renaming a class does not change the name it is found by.
 */
#include "games/pizza/recipe/Cook3DRegister.h"

#include "engine/data/Type.h"
#include "games/pizza/recipe/ChangePizzaMaterial.h"
#include "games/pizza/recipe/DoughHandler.h"
#include "games/pizza/recipe/GameExit3D.h"
#include "games/pizza/recipe/OverlayAnchor.h"
#include "games/pizza/recipe/PizzaConveyor.h"
#include "games/pizza/recipe/PizzaCutting3D.h"
#include "games/pizza/recipe/PizzaSlicer3D.h"

namespace Cook3D {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<DoughHandler>("Cook3D.DoughHandler");
    registry.Add<ChangePizzaMaterial>("Cook3D.ChangePizzaMaterial");
    registry.Add<PizzaCutting3D>("Cook3D.PizzaCutting3D");
    registry.Add<PizzaSpawnerOnConveyor>("Cook3D.PizzaSpawnerOnConveyor");
    registry.Add<PizzaCutPieces>("Cook3D.PizzaCutPieces");
    // This class lives in the Pizza3D namespace, and its key follows that instead of the Cook3D
    // prefix used around it.
    registry.Add<Pizza3D::PizzaSlicer3D>("Pizza3D.PizzaSlicer3D");
    registry.Add<OverlayAnchor>("Cook3D.OverlayAnchor");
    registry.Add<GameExit3D>("Cook3D.GameExit3D");
}

}  // namespace Cook3D
