#pragma once
// Spawns the shooter's enemies one after another on a segment, each gliding away in one direction on its anchor.

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Shooter {

/// Chooses which of the spawner's enemies comes next.
class IEnemySpawnLogic : public engine::Component {
public:
    static void Describe(engine::Type<IEnemySpawnLogic>&) {}
    /// An index into the spawner's enemies, of which there are `count`.
    virtual int GetEnemyIndex(int count) = 0;
};

/// Draws each enemy at random, an enemy with a bigger weight more often; without weights, or with fewer weights
/// than enemies, the ones not weighed count 1.
class WeightedEnemySpawnLogic : public IEnemySpawnLogic {
public:
    static void Describe(engine::Type<WeightedEnemySpawnLogic>& type) {
        type.Base<IEnemySpawnLogic>().Field("_weights", &WeightedEnemySpawnLogic::_weights);
    }
    int GetEnemyIndex(int count) override;

    std::vector<float> _weights;
};

/// While `_isSpawning`: an anchor at a random point between the two spawn points carries a copy of the enemy that
/// the spawn logic picks, and glides by `_enemyMovementDirection` at `_enemyMovementSpeed` units a second for ever;
/// the next comes after a random wait in the interval. The enemies' events are passed on with the enemy's index.
class Shooter_EnemySpawner : public engine::Component {
public:
    static void Describe(engine::Type<Shooter_EnemySpawner>& type);

    engine::Handle<IEnemySpawnLogic> _enemySpawnLogic;
    std::vector<engine::Handle<engine::Object>> _enemies;
    engine::Handle<engine::Transform> _enemyParent;
    glm::vec2 _enemySpawnLocationMin{0}, _enemySpawnLocationMax{0};
    glm::vec2 _enemyMovementDirection{-1, 0};
    float _enemyMovementSpeed = 1;
    float _spawnIntervalInSecMin = 0.25f, _spawnIntervalInSecMax = 0.25f;
    bool _isSpawning = true;
    engine::EventList<int> _onAnyEnemyHitEvent;
    engine::EventList<int> _onAnyEnemyKillEvent;
    engine::EventList<int> _onAnyEnemyOutOfBoundsEvent;

protected:
    void Start() override;

private:
    engine::Routine Spawning();
    void SpawnOne();
};

}  // namespace BexaBase::GameTemplates::Shooter
