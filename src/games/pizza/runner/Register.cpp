/*
 * Registers the delivery runner's components and records with the engine's registry. Each key is
 * the PizzaRunner prefix followed by the class name, with a nested type written after its owner
 * and a dot.
 */
#include "games/pizza/runner/Register.h"

#include "engine/data/Type.h"
#include "games/pizza/runner/CameraSetting.h"
#include "games/pizza/runner/Charcter.h"
#include "games/pizza/runner/Controls.h"
#include "games/pizza/runner/DestinationPlace.h"
#include "games/pizza/runner/GameEnd.h"
#include "games/pizza/runner/ObjectPool.h"
#include "games/pizza/runner/ObstacleSpawner.h"
#include "games/pizza/runner/Obstacles.h"
#include "games/pizza/runner/OnActionEvents.h"
#include "games/pizza/runner/ParticleEffect.h"
#include "games/pizza/runner/Player.h"
#include "games/pizza/runner/SoundManager.h"
#include "games/pizza/runner/TileSpawner.h"
#include "games/pizza/runner/UIManager.h"

namespace PizzaRunner {

void Register() {
    auto& r = engine::Registry::Instance();
    r.Add<Player>("PizzaRunner.Player");
    // The key repeats the class name's spelling letter for letter. It is a separate literal, so
    // changing the spelling in one place leaves the other as it was, and lookups by the old name
    // depend on this string.
    r.Add<TouchMovment>("PizzaRunner.TouchMovment");
    r.Add<HandTutorial>("PizzaRunner.HandTutorial");
    r.Add<CameraSetup>("PizzaRunner.CameraSetup");
    r.Add<CameraSetting>("PizzaRunner.CameraSetting");
    r.Add<Charcter>("PizzaRunner.Charcter");
    r.Add<OnActionEvents>("PizzaRunner.OnActionEvents");
    // A nested record, registered beside the pool that owns it; its key includes ObjectPool to
    // show where it belongs.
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
    // Same pattern as the pool: the record has its own entry, separate from the component's.
    r.Add<SoundManager::Sounds>("PizzaRunner.SoundManager.Sounds");
    r.Add<SoundManager>("PizzaRunner.SoundManager");
    r.Add<ParticleEffect>("PizzaRunner.ParticleEffect");
}

}  // namespace PizzaRunner
