/*
 * Runs the enemy side of the shooter and owns both object pools. Start publishes this manager
 * through the file-level handle, builds the pools, hands the player its bullet data and schedules
 * the first enemies. From then on the enemy pool drives the game: each release schedules a new
 * spawn, so the number in play holds steady without a per-frame update. The static accessors let
 * other classes reach the pools without a reference to the manager.
 */
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterManager.h"

#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterBullet.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterEnemy.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterPlayer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "utilities/ScreenBoundsManager.h"

namespace BexaBase::GameTemplates::VerticalShooter {

namespace {
// The manager whose pools are in play: one scene plays at a time.
engine::Handle<Vertical2dShooter_Manager> current;
}  // namespace

void Vertical2dShooter_Manager::Describe(engine::Type<Vertical2dShooter_Manager>& type) {
    type.Field("_player", &Vertical2dShooter_Manager::_player)
        .Field("_enemies", &Vertical2dShooter_Manager::_enemies)
        .Field("_maxEnemyCount", &Vertical2dShooter_Manager::_maxEnemyCount)
        .Field("Bullet", &Vertical2dShooter_Manager::Bullet)
        .Field("_bulletPoolParent", &Vertical2dShooter_Manager::_bulletPoolParent)
        .Field("_enemyPoolParent", &Vertical2dShooter_Manager::_enemyPoolParent)
        .Operation("SpawnEnemy", &Vertical2dShooter_Manager::SpawnEnemy);
}

// Null has two causes here: no manager is in play, or the manager has not yet built this pool in
// Start.
engine::ObjectPool* Vertical2dShooter_Manager::BulletPool() { return current ? current->bulletPool_.get() : nullptr; }
engine::ObjectPool* Vertical2dShooter_Manager::EnemyPool() { return current ? current->enemyPool_.get() : nullptr; }
engine::Transform* Vertical2dShooter_Manager::BulletParent() {
    return current ? current->_bulletPoolParent.TryGet() : nullptr;
}

void Vertical2dShooter_Manager::Start() {
    current = engine::Handle<Vertical2dShooter_Manager>(this);
    engine::PoolCallbacks bullets;
    bullets.onCreate = [](engine::Object& copy) {
        if (!copy.GetComponent<Vertical2dShooter_Bullet>()) copy.AddComponent<Vertical2dShooter_Bullet>();
    };
    // A negative MaxCount is raised to 0 before the cast, since -1 as a size_t would become a huge
    // count.
    bulletPool_ =
        std::make_unique<engine::ObjectPool>(*this, Bullet.BulletObject, std::move(bullets),
                                             size_t(std::max(Bullet.MaxCount, 0)), _bulletPoolParent.TryGet());
    engine::PoolCallbacks enemies;
    // A recycled enemy still carries the state it was released with, so it is revived each time it
    // leaves the pool.
    enemies.onGet = [](engine::Object& copy) {
        if (auto* enemy = copy.GetComponent<Vertical2dShooter_Enemy>()) enemy->Revive();
    };
    // This closes the loop: a released enemy is replaced after a random 0 to 1 second.
    enemies.onRelease = [this](engine::Object&) {
        SpawnEnemy(engine::Random::Instance().Range(0.f, kRespawnMaxDelay));
    };
    auto pick = [this] { return engine::Random::Instance().Element(_enemies); };
    // The size passed is one above the enemy count: 3 gives 4, and a negative count gives 1.
    enemyPool_ = std::make_unique<engine::ObjectPool>(
        *this, pick, std::move(enemies), size_t(std::max(_maxEnemyCount, 0) + 1), _enemyPoolParent.TryGet());
    if (_player) _player->CurrentBulletData = Bullet;
    // With no enemies listed there is nothing for pick to draw from, so no spawn is scheduled.
    if (_enemies.empty()) return;
    for (int i = 0; i < _maxEnemyCount; ++i) SpawnEnemy(engine::Random::Instance().Range(0.f, kFirstSpawnMaxDelay));
}

void Vertical2dShooter_Manager::OnDestroy() {
    // The handle is cleared only if it still points here, so a manager that started later keeps
    // its place when this one goes.
    if (current.TryGet() == this) current.Reset();
}

void Vertical2dShooter_Manager::SpawnEnemy(float delay) {
    if (enemyPool_ && !_enemies.empty()) StartRoutine(Spawn(delay));
}

// The enemy is taken first and placed second, because its width is known only from the copy that
// was drawn. It leaves the pool at x 0 and y 10, and then only x changes.
engine::Routine Vertical2dShooter_Manager::Spawn(float delay) {
    co_await engine::Seconds(delay);
    engine::Object& enemy = enemyPool_->Get(_enemyPoolParent.TryGet(), {0, kEnemyStartY, 0});
    float halfWidth = 0;
    if (auto* enemyLogic = enemy.GetComponent<Vertical2dShooter_Enemy>(); enemyLogic && enemyLogic->EnemyCollider)
        halfWidth = enemyLogic->EnemyCollider->Bounds().extents.x;
    // With a screen half-width of 5 and an enemy half-width of 1, x falls between -4 and 4. An
    // enemy wider than the screen gives 0 and starts in the centre.
    const float w = std::max(utilities::ScreenBoundsManager::GetScreenHalfWidth() - halfWidth, 0.f);
    glm::vec3 p = enemy.GetTransform().Position();
    p.x = engine::Random::Instance().Range(-w, w);
    enemy.GetTransform().SetPosition(p);
}

}  // namespace BexaBase::GameTemplates::VerticalShooter
