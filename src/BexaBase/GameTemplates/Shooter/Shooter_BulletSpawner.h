#pragma once
// Fires volleys from the ship while it is held, with the live bullet settings that power-ups change.

#include <memory>

#include "BexaBase/GameTemplates/Shooter/BulletSpawnLogic.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Shooter {

/// Made with a fresh copy of `_defaultBulletData` as the one live `BulletSpawnLogic`, and with nothing held: a ship
/// still held when the last game ended does not fire in the next. While the ship is held, a volley of one bullet per
/// location leaves every 1 / `FireRate` seconds, the first that long after the touch; the time held so far is kept
/// across releases.
class Shooter_BulletSpawner : public engine::Component {
public:
    static void Describe(engine::Type<Shooter_BulletSpawner>& type);

    /// The live settings, shared by the spawner in play and the power-ups.
    static std::shared_ptr<Shooter::BulletSpawnLogic> BulletSpawnLogic;
    /// Set while the ship is held.
    static bool CanSpawnBullets;

    /// One bullet at the next location, at its angle in the fan.
    void GetBullet();
    /// The angle of the bullet at location `k` of `n`, before its random jitter.
    static float BulletAngle(const BulletSettings& settings, int k, int n);

    float Timer() const { return _timer; }

    std::shared_ptr<const ShooterBulletData> _defaultBulletData;
    engine::Handle<engine::Transform> _bulletPoolParent;
    engine::Handle<engine::Transform> _playerTransform;

protected:
    void Awake() override;
    void Update() override;

private:
    int _nextPositionIndex = 0;
    float _timer = 0;
};

/// On the ship: a press lets the spawner fire, a release stops it.
class PlayerLogic : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<PlayerLogic>&) {}
    void OnPointerDown(engine::PointerEvent&) override { Shooter_BulletSpawner::CanSpawnBullets = true; }
    void OnPointerUp(engine::PointerEvent&) override { Shooter_BulletSpawner::CanSpawnBullets = false; }
};

}  // namespace BexaBase::GameTemplates::Shooter
