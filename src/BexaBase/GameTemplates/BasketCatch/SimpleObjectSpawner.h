#pragma once
// Endless timed spawning of random templates at random points, from pools.

#include <memory>
#include <vector>

#include "BexaBase/GameTemplates/BasketCatch/SimpleRigidBody.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::BasketCatch {

/// Spawns for as long as it exists: every point on a timer of its own (`spawnPointAsync`), or one spawn at a time
/// at a random point. A spawn is a random template's copy at the point, unrotated, a child of the spawner. Copies
/// come from a pool per template, so one given back (by the basket, or on leaving the view) is handed out again
/// as its template left it, rather than a new one made.
class SimpleObjectSpawner : public engine::Component {
public:
    static void Describe(engine::Type<SimpleObjectSpawner>& type);

    std::vector<engine::Handle<engine::Transform>> spawnPoints;
    std::vector<engine::Handle<engine::Object>> objectsToSpawn;
    FloatRange spawnIntervalRange{1, 2};
    bool spawnPointAsync = true;

    /// Copies of all templates made so far and not destroyed.
    int CopiesMade() const;

protected:
    void Start() override;

private:
    engine::Routine SpawnAt(engine::Handle<engine::Transform> point);
    engine::Routine SpawnAnywhere();
    void Spawn(const engine::Transform& point);
    float NextDelay() const;

    std::vector<std::unique_ptr<engine::ObjectPool>> pools_;
};

}  // namespace BexaBase::GameTemplates::BasketCatch
