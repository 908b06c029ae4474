/*
 * Switches power-ups on by index and off again once their time has run out. Activation stamps the
 * scene time and lets the power-up change the bullet settings; the per-frame check later hands it
 * those settings with the defaults. Both work on the spawner's own settings object, which `Start`
 * picks up once, so the spawner's `Awake` has to have made it by then.
 */
#include "BexaBase/GameTemplates/Shooter/PowerUpManager.h"

#include "BexaBase/GameTemplates/Shooter/Shooter_BulletSpawner.h"
#include "engine/scene/Clock.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Shooter {

void PowerUpManager::Describe(engine::Type<PowerUpManager>& type) {
    type.Field("_defaultShooterData", &PowerUpManager::_defaultShooterData)
        .Field("_powerUps", &PowerUpManager::_powerUps)
        .Field("OnPowerUpActivated", &PowerUpManager::OnPowerUpActivated)
        .Operation("ActivatePowerUp", &PowerUpManager::ActivatePowerUp);
}

void PowerUpManager::Start() { _bulletSpawnLogic = Shooter_BulletSpawner::BulletSpawnLogic; }

void PowerUpManager::ActivatePowerUp(int index) {
    if (index < 0 || size_t(index) >= _powerUps.size() || !_powerUps[size_t(index)]) {
        platform::Error("[PowerUpManager] there is no power-up {}", index);
        return;
    }
    PowerUpLogic& power = *_powerUps[size_t(index)];
    power.IsActive = true;
    // A second activation at 4 s of a 5 s power-up begun at 0 moves its end from 5 to 9.
    power.PowerUpStartTime = float(Time().time);
    if (_bulletSpawnLogic) power.ActivatePowerUp(*_bulletSpawnLogic);
    OnPowerUpActivated.Raise(index);
}

void PowerUpManager::Update() {
    const float now = float(Time().time);
    for (const auto& handle : _powerUps) {
        // Strictly more than the duration must pass: begun at 10 with a duration of 5, it is still
        // on at 15 and goes off in the first later frame.
        if (!handle || !handle->IsActive || now - handle->PowerUpStartTime <= handle->PowerUpDuration) continue;
        // Cleared at once, so later frames skip this power-up and it is deactivated once per run.
        handle->IsActive = false;
        if (_bulletSpawnLogic && _defaultShooterData)
            handle->DeactivatePowerUp(*_bulletSpawnLogic, *_defaultShooterData);
    }
}

}  // namespace BexaBase::GameTemplates::Shooter
