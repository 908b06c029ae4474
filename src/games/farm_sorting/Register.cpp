/*
 * Adds the sorting farm's components and the plain data structs they use to the engine's one
 * shared registry, each under a string name. The names are separate from the C++ ones, so renaming
 * a class here leaves its registered name as it was.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/farm_sorting/Collector.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/DropPoint.h"
#include "games/farm_sorting/ItemField.h"
#include "games/farm_sorting/ItemStateManager.h"
#include "games/farm_sorting/Items.h"
#include "games/farm_sorting/ObjectPool.h"
#include "games/farm_sorting/PlayerControler.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_sorting/SortingGameManager.h"
#include "games/farm_sorting/SoundEffectsManager.h"

namespace games::farm_sorting {

void Register() {
    using namespace SortingGame;
    auto& r = engine::Registry::Instance();
    // Nested structs are registered without their outer class in the name, so these must not clash
    // with other names in the same namespace.
    r.Add<ObjectPool::Pool>("SortingGame.Pool");
    r.Add<ObjectPool>("SortingGame.ObjectPool");
    r.Add<SoundEffectsManager::Audios>("SortingGame.Audios");
    r.Add<SoundEffectsManager>("SortingGame.SoundEffectsManager");
    r.Add<Item>("SortingGame.Item");
    r.Add<ItemGroup>("SortingGame.ItemGroup");
    r.Add<ItemObject>("SortingGame.ItemObject");
    r.Add<ItemStateManager>("SortingGame.ItemStateManager");
    r.Add<ItemField>("SortingGame.ItemField");
    r.Add<PlayerControler>("SortingGame.PlayerControler");
    r.Add<RotateTowardsTarget>("SortingGame.RotateTowardsTarget");
    r.Add<PlayerHands>("SortingGame.PlayerHands");
    // The registered name differs from the class name here, so a search for one will not find the
    // other.
    r.Add<Container>("SortingGame.TrainContainer");
    r.Add<Collector::ContainerSetups>("SortingGame.ContainerSetups");
    r.Add<Collector>("SortingGame.Collector");
    r.Add<CollectorStateManager>("SortingGame.CollectorStateManager");
    r.Add<DropPoint>("SortingGame.DropPoint");
    r.Add<SortingGameManager>("SortingGame.SortingGameManager");
}

}  // namespace games::farm_sorting
