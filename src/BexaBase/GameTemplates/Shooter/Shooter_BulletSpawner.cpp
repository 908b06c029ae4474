/*
 * Turns held time into volleys of bullets. `PlayerLogic` sets the static flag on press and
 * release, `Update` adds up time while it is set, and each volley calls `GetBullet` once per
 * location. The settings are read afresh for each volley and bullet, so a change made by a
 * power-up shows from the next one on. `Awake` has to run first, since it makes those shared
 * settings.
 */
#include "BexaBase/GameTemplates/Shooter/Shooter_BulletSpawner.h"

#include <algorithm>
#include <cmath>

#include "BexaBase/GameTemplates/Shooter/BulletLogic.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"

namespace BexaBase::GameTemplates::Shooter {

std::shared_ptr<Shooter::BulletSpawnLogic> Shooter_BulletSpawner::BulletSpawnLogic;
bool Shooter_BulletSpawner::CanSpawnBullets = false;

void Shooter_BulletSpawner::Describe(engine::Type<Shooter_BulletSpawner>& type) {
    type.Field("_defaultBulletData", &Shooter_BulletSpawner::_defaultBulletData)
        .Field("_bulletPoolParent", &Shooter_BulletSpawner::_bulletPoolParent)
        .Field("_playerTransform", &Shooter_BulletSpawner::_playerTransform)
        .Operation("GetBullet", &Shooter_BulletSpawner::GetBullet);
}

void Shooter_BulletSpawner::Awake() {
    BulletSpawnLogic = _defaultBulletData ? std::make_shared<Shooter::BulletSpawnLogic>(*_defaultBulletData)
                                          : std::make_shared<Shooter::BulletSpawnLogic>();
    CanSpawnBullets = false;
    _timer = 0;
}

void Shooter_BulletSpawner::Update() {
    if (!CanSpawnBullets || !BulletSpawnLogic) return;
    _timer += Time().deltaTime;
    // At a `FireRate` of 4 a volley is due once 0.25 s have built up. The timer then restarts from
    // 0, so one frame fires at most one volley, however long it was.
    if (_timer < 1 / BulletSpawnLogic->FireRate) return;
    _timer = 0;
    const size_t n = BulletSpawnLogic->BulletLocalLocations.size();
    for (size_t i = 0; i < n; ++i) GetBullet();
}

// Spreads the bullets evenly around the middle direction: direction 90, spread 30 and three
// bullets give 75, 90 and 105. The `max` keeps the divisor at 1 for a lone bullet.
float Shooter_BulletSpawner::BulletAngle(const BulletSettings& s, int k, int n) {
    return s.BulletDirectionInDegreesZ - s.BulletDirectionSpreadInDegreesZ / 2 +
           s.BulletDirectionSpreadInDegreesZ / float(std::max(n - 1, 1)) * float(k);
}

void Shooter_BulletSpawner::GetBullet() {
    if (!BulletSpawnLogic || !BulletSpawnLogic->BulletObject || !_playerTransform) return;
    const Shooter::BulletSpawnLogic& s = *BulletSpawnLogic;
    const int n = int(s.BulletLocalLocations.size());
    if (n == 0) return;
    // Advances before use and carries on across volleys: with three locations a new spawner uses
    // 1, 2, then 0. A volley of n bullets still visits each location once, whichever it starts at.
    _nextPositionIndex += 1;
    const int k = _nextPositionIndex % n;
    engine::Object& bullet = Instantiate(*s.BulletObject, _bulletPoolParent.TryGet());
    auto* logic = bullet.GetComponent<BulletLogic>();
    // Direction and speed live on this component, so a bullet object that lacks one is given it.
    if (!logic) logic = &bullet.AddComponent<BulletLogic>();
    engine::Transform& t = bullet.GetTransform();
    const glm::vec3 ship = _playerTransform->Position();
    t.SetPosition(ship + glm::vec3(s.BulletLocalLocations[size_t(k)], 0));
    t.SetLocalScale(glm::vec3(s.Scale));
    auto& random = engine::Random::Instance();
    const float a = BulletAngle(s, k, n) + random.Range(-s.BulletDirectionDeviation, s.BulletDirectionDeviation);
    t.SetLocalEuler({0, 0, a});
    // The jittered angle that turned the sprite also gives the flight direction, so the two agree:
    // 0 flies right, 90 up.
    const float rad = glm::radians(a);
    logic->Direction = {std::cos(rad), std::sin(rad)};
    logic->Speed = s.Speed + random.Range(-s.SpeedDeviation, s.SpeedDeviation);
    // Comes last, so a bullet copied from an inactive object wakes with its place, angle and speed
    // already set.
    bullet.SetActive(true);
}

}  // namespace BexaBase::GameTemplates::Shooter
