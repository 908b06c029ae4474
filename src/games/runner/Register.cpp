/*
 * Files the runner's types in the engine's shared registry, in one straight pass with no condition
 * and no result. Each string is the type's name as written here behind the prefix PizzaRunner,
 * with a dot where C++ has the scope marks.
 */
#include "games/Families.h"

#include "engine/data/Type.h"
#include "games/runner/CameraSetting.h"
#include "games/runner/Charcter.h"
#include "games/runner/Controls.h"
#include "games/runner/DestinationPlace.h"
#include "games/runner/GameEnd.h"
#include "games/runner/ObjectPool.h"
#include "games/runner/ObstacleSpawner.h"
#include "games/runner/Obstacles.h"
#include "games/runner/OnActionEvents.h"
#include "games/runner/Player.h"
#include "games/runner/SoundManager.h"
#include "games/runner/TileSpawner.h"
#include "games/runner/UIManager.h"

namespace games::runner {

// The names are plain literals, so renaming a C++ type leaves its registered name as it was, while
// editing a string changes the key itself.
void Register() {
    using namespace PizzaRunner;
    // Bound by reference, so the entries land in the shared registry and not in a copy.
    auto& r = engine::Registry::Instance();
    r.Add<Player>("PizzaRunner.Player");
    r.Add<TouchMovment>("PizzaRunner.TouchMovment");
    r.Add<HandTutorial>("PizzaRunner.HandTutorial");
    r.Add<CameraSetup>("PizzaRunner.CameraSetup");
    r.Add<CameraSetting>("PizzaRunner.CameraSetting");
    r.Add<Charcter>("PizzaRunner.Charcter");
    r.Add<OnActionEvents>("PizzaRunner.OnActionEvents");
    r.Add<ObjectPool::Pool>("PizzaRunner.ObjectPool.Pool");
    r.Add<ObjectPool>("PizzaRunner.ObjectPool");
    r.Add<Positions>("PizzaRunner.Positions");
    r.Add<Tile>("PizzaRunner.Tile");
    r.Add<TileSpawner>("PizzaRunner.TileSpawner");
    r.Add<TypesOfObstacles>("PizzaRunner.TypesOfObstacles");
    r.Add<ObstacleSpawner>("PizzaRunner.ObstacleSpawner");
    r.Add<Obstacles>("PizzaRunner.Obstacles");
    r.Add<MovableObjects>("PizzaRunner.MovableObjects");
    r.Add<CollectableGroupObjects>("PizzaRunner.CollectableGroupObjects");
    r.Add<DestinationPlace>("PizzaRunner.DestinationPlace");
    r.Add<GameEnd>("PizzaRunner.GameEnd");
    r.Add<UIManager>("PizzaRunner.UIManager");
    r.Add<SoundManager::Sounds>("PizzaRunner.SoundManager.Sounds");
    r.Add<SoundManager>("PizzaRunner.SoundManager");
}

}  // namespace games::runner
