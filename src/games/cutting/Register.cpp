/*
 * Enters the cutting game's types in the engine's shared registry, each under its own text name.
 * The names are separate strings, so renaming a C++ class does not change the name it is
 * registered by.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/cutting/Blade.h"
#include "games/cutting/BladeController.h"
#include "games/cutting/Destroyer.h"
#include "games/cutting/ItemMarkers.h"
#include "games/cutting/ItemSpawner.h"

namespace games::cutting {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<CuttingGame::Blade>("CuttingGame.Blade");
    // A nested type has its own entry, with a dot where C++ writes the scope.
    registry.Add<CuttingGame::Blade::SpecialItem>("CuttingGame.Blade.SpecialItem");
    registry.Add<CuttingGame::BladeController>("CuttingGame.BladeController");
    registry.Add<CuttingGame::ItemSpawner>("CuttingGame.ItemSpawner");
    registry.Add<CuttingGame::MovingParent>("CuttingGame.MovingParent");
    registry.Add<CuttingGame::SliceableItem>("CuttingGame.SliceableItem");
    registry.Add<CuttingGame::NonSliceableItem>("CuttingGame.NonSliceableItem");
    registry.Add<CuttingGame::Destroyer>("CuttingGame.Destroyer");
}

}  // namespace games::cutting
