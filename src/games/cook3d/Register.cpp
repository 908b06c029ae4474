/*
 * Enters the 3D cooking components into the engine's shared type registry, each under a name made
 * of its C++ namespace and class.
 */
#include "games/Families.h"

#include "engine/data/Type.h"
#include "games/cook3d/ChangePizzaMaterial.h"
#include "games/cook3d/DoughHandler.h"
#include "games/cook3d/GameExit3D.h"
#include "games/cook3d/OverlayAnchor.h"
#include "games/cook3d/PizzaConveyor.h"
#include "games/cook3d/PizzaCutting3D.h"
#include "games/cook3d/PizzaSlicer3D.h"

namespace games::cook3d {

void Register() {
    using namespace Cook3D;
    auto& registry = engine::Registry::Instance();
    registry.Add<DoughHandler>("Cook3D.DoughHandler");
    registry.Add<ChangePizzaMaterial>("Cook3D.ChangePizzaMaterial");
    registry.Add<PizzaCutting3D>("Cook3D.PizzaCutting3D");
    registry.Add<PizzaSpawnerOnConveyor>("Cook3D.PizzaSpawnerOnConveyor");
    registry.Add<PizzaCutPieces>("Cook3D.PizzaCutPieces");
    // The slicer lives in the Pizza3D namespace, unlike the others here, so it is qualified in the
    // code and its registered name begins with Pizza3D too.
    registry.Add<Pizza3D::PizzaSlicer3D>("Pizza3D.PizzaSlicer3D");
    registry.Add<OverlayAnchor>("Cook3D.OverlayAnchor");
    registry.Add<GameExit3D>("Cook3D.GameExit3D");
}

}  // namespace games::cook3d
