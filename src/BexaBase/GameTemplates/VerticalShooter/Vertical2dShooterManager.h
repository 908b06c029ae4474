#pragma once
// The pooled vertical shooter: the ship's bullets and the falling enemies, each recycled through a pool.

#include <memory>
#include <vector>

#include "BexaBase/GameTemplates/VerticalShooter/BulletData.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::VerticalShooter {

class Vertical2dShooter_Player;

/// Makes the two pools before the first frame and keeps `_maxEnemyCount` enemies coming: each starts above the view
/// at a random x that keeps it whole on the screen, and every enemy given back starts another within a second. The
/// template has no end of its own; scenes count hits through the enemies' and bullets' events.
class Vertical2dShooter_Manager : public engine::Component {
public:
    static void Describe(engine::Type<Vertical2dShooter_Manager>& type);

    /// Where a pooled enemy waits and starts: above the view.
    static constexpr float kEnemyStartY = 10;
    static constexpr float kFirstSpawnMaxDelay = 3;
    static constexpr float kRespawnMaxDelay = 1;

    /// The pools of the manager in play, or none while there is none.
    static engine::ObjectPool* BulletPool();
    static engine::ObjectPool* EnemyPool();
    /// Where bullets fly while out of the pool.
    static engine::Transform* BulletParent();

    /// One enemy after `delay` seconds.
    void SpawnEnemy(float delay);

    engine::Handle<Vertical2dShooter_Player> _player;
    std::vector<engine::Handle<engine::Object>> _enemies;
    int _maxEnemyCount = 3;
    BulletData Bullet;
    engine::Handle<engine::Transform> _bulletPoolParent;
    engine::Handle<engine::Transform> _enemyPoolParent;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Spawn(float delay);

    std::unique_ptr<engine::ObjectPool> bulletPool_, enemyPool_;
};

}  // namespace BexaBase::GameTemplates::VerticalShooter
