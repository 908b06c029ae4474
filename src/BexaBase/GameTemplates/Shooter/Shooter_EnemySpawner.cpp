/*
 * Runs an endless routine that spawns an enemy, waits a random time and repeats. For each one the
 * spawn logic supplies an index, and a new anchor object gets a copy of that enemy as its child.
 * The anchor does the gliding, which leaves the enemy's local position free for its own movement.
 * The enemy's hit, kill and out-of-bounds events are passed on through the spawner with the index
 * added, so listeners need to know only the spawner.
 */
#include "BexaBase/GameTemplates/Shooter/Shooter_EnemySpawner.h"

#include <numeric>

#include "BexaBase/GameTemplates/Shooter/EnemyLogic.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Shooter {

// Walks the weights, taking each off the drawn number until it falls inside one. With weights 1
// and 3 the draw is from 0 to 4; a draw of 2.5 is not below 1, becomes 1.5, is below 3 and gives
// index 1.
int WeightedEnemySpawnLogic::GetEnemyIndex(int count) {
    // `SpawnOne` logs a negative index and spawns nothing.
    if (count <= 0) return -1;
    std::vector<float> weights(size_t(count), 1.f);
    // A negative weight counts as 0, and weights beyond the last enemy are ignored.
    for (size_t i = 0; i < weights.size() && i < _weights.size(); ++i) weights[i] = std::max(_weights[i], 0.f);
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    // With all weights at 0 there is nothing to weigh by, so the draw is made on the index itself.
    if (total <= 0) return engine::Random::Instance().Range(0, count);
    float pick = engine::Random::Instance().Range(0.f, total);
    for (int i = 0; i < count; ++i) {
        if (pick < weights[size_t(i)]) return i;
        pick -= weights[size_t(i)];
    }
    // Reached when rounding, or a draw equal to the total, leaves the number not below the last
    // weight.
    return count - 1;
}

void Shooter_EnemySpawner::Describe(engine::Type<Shooter_EnemySpawner>& type) {
    type.Field("_enemySpawnLogic", &Shooter_EnemySpawner::_enemySpawnLogic)
        .Field("_enemies", &Shooter_EnemySpawner::_enemies)
        .Field("_enemyParent", &Shooter_EnemySpawner::_enemyParent)
        .Field("_enemySpawnLocationMin", &Shooter_EnemySpawner::_enemySpawnLocationMin)
        .Field("_enemySpawnLocationMax", &Shooter_EnemySpawner::_enemySpawnLocationMax)
        .Field("_enemyMovementDirection", &Shooter_EnemySpawner::_enemyMovementDirection)
        .Field("_enemyMovementSpeed", &Shooter_EnemySpawner::_enemyMovementSpeed)
        .Field("_spawnIntervalInSecMin", &Shooter_EnemySpawner::_spawnIntervalInSecMin)
        .Field("_spawnIntervalInSecMax", &Shooter_EnemySpawner::_spawnIntervalInSecMax)
        .Field("_isSpawning", &Shooter_EnemySpawner::_isSpawning)
        .Field("_onAnyEnemyHitEvent", &Shooter_EnemySpawner::_onAnyEnemyHitEvent)
        .Field("_onAnyEnemyKillEvent", &Shooter_EnemySpawner::_onAnyEnemyKillEvent)
        .Field("_onAnyEnemyOutOfBoundsEvent", &Shooter_EnemySpawner::_onAnyEnemyOutOfBoundsEvent);
}

void Shooter_EnemySpawner::Start() { StartRoutine(Spawning()); }

engine::Routine Shooter_EnemySpawner::Spawning() {
    // Tested before each spawn, so the first enemy comes at once. When the flag is found false the
    // routine ends, and `Start` is the one place that launches it.
    while (_isSpawning) {
        SpawnOne();
        co_await engine::Seconds(engine::Random::Instance().Range(_spawnIntervalInSecMin, _spawnIntervalInSecMax));
    }
}

void Shooter_EnemySpawner::SpawnOne() {
    const int index = _enemySpawnLogic ? _enemySpawnLogic->GetEnemyIndex(int(_enemies.size())) : -1;
    if (index < 0 || size_t(index) >= _enemies.size() || !_enemies[size_t(index)]) {
        platform::Error("[Shooter_EnemySpawner] no enemy {} to spawn", index);
        return;
    }
    engine::Object& anchor = CreateObject("Enemy Anchor", _enemyParent.TryGet());
    // Kept off until the enemy is wired, placed and moving; both are switched on at the very end.
    anchor.SetActive(false);
    engine::Object& copy = Instantiate(*_enemies[size_t(index)], &anchor.GetTransform());
    copy.GetTransform().SetLocalPosition({0, 0, 0});
    if (auto* enemy = copy.GetComponent<EnemyLogic>()) {
        enemy->Anchor = engine::Handle<engine::Transform>(&anchor.GetTransform());
        // The listeners hold a handle and test it, because an enemy may still raise events after
        // the spawner is gone.
        const engine::Handle<Shooter_EnemySpawner> self(this);
        enemy->OnEnemyHitEvent.AddListener([self, index] {
            if (self) self->_onAnyEnemyHitEvent.Raise(index);
        });
        enemy->OnEnemyKillEvent.AddListener([self, index] {
            if (self) self->_onAnyEnemyKillEvent.Raise(index);
        });
        enemy->OnEnemyOutOfBoundsEvent.AddListener([self, index] {
            if (self) self->_onAnyEnemyOutOfBoundsEvent.Raise(index);
        });
    }
    // One number serves both coordinates, which keeps the point on the line between the two ends:
    // from (8, -2) to (8, 2), 0.25 gives (8, -1).
    const float u = engine::Random::Instance().Value();
    const glm::vec2 at = _enemySpawnLocationMin + (_enemySpawnLocationMax - _enemySpawnLocationMin) * u;
    anchor.GetTransform().SetPosition({at, 0});
    // Each loop starts where the last one ended, and linear easing hides the joins. With direction
    // (-1, 0) and speed 1, one loop covers 1 unit in 1 second.
    tween::Move(engine::Handle<engine::Transform>(&anchor.GetTransform()), {_enemyMovementDirection, 0},
                _enemyMovementSpeed)
        .Relative()
        .SpeedBased()
        .Ease(tween::Linear)
        .Loops(-1, tween::LoopType::Incremental);
    copy.SetActive(true);
    anchor.SetActive(true);
}

}  // namespace BexaBase::GameTemplates::Shooter
