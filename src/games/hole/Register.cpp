/*
 * Adds the hole game's component types, and the spawn data nested in its manager, to the shared
 * engine registry under their qualified names.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/hole/GroundBehavior.h"
#include "games/hole/GroundMesh.h"
#include "games/hole/HoleGameManager.h"
#include "games/hole/LevelBehavior.h"
#include "games/hole/PlayerBehavior.h"
#include "games/hole/PropBehavior.h"
#include "games/hole/VoidMesh.h"

namespace games::hole {

// Each string repeats the C++ qualified name with dots in place of the double colons, nested types
// included, so a renamed class needs its string looked at too.
void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<HoleGame::HoleGameManager>("HoleGame.HoleGameManager");
    registry.Add<HoleGame::HoleGameManager::PropSpawnData>("HoleGame.HoleGameManager.PropSpawnData");
    registry.Add<Gulpfield3D::LevelBehavior>("Gulpfield3D.LevelBehavior");
    registry.Add<Gulpfield3D::PlayerBehavior>("Gulpfield3D.PlayerBehavior");
    registry.Add<Gulpfield3D::PropBehavior>("Gulpfield3D.PropBehavior");
    registry.Add<Gulpfield3D::GroundBehavior>("Gulpfield3D.GroundBehavior");
    registry.Add<Gulpfield3D::GroundMesh>("Gulpfield3D.GroundMesh");
    registry.Add<Gulpfield3D::VoidMesh>("Gulpfield3D.VoidMesh");
}

}  // namespace games::hole
