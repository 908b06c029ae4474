#pragma once
// Turns the scene's power-ups on and off again when their time is up.

#include <memory>
#include <vector>

#include "BexaBase/GameTemplates/Shooter/BulletSpawnLogic.h"
#include "BexaBase/GameTemplates/Shooter/PowerUpLogic.h"
#include "engine/data/Type.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameTemplates::Shooter {

/// Works on the live settings the spawner made. Activating a power-up that is on starts its time again; one whose
/// time is up gets its settings back from `_defaultShooterData`.
class PowerUpManager : public utilities::SingletonComponent<PowerUpManager> {
public:
    static void Describe(engine::Type<PowerUpManager>& type);

    /// Power-up `index` of `_powerUps`; an index outside the list is logged and changes nothing.
    void ActivatePowerUp(int index);

    std::shared_ptr<const ShooterBulletData> _defaultShooterData;
    std::vector<engine::Handle<PowerUpLogic>> _powerUps;
    /// Raised with the index of each power-up turned on, for the scene's sound and sparkle.
    engine::EventList<int> OnPowerUpActivated;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<BulletSpawnLogic> _bulletSpawnLogic;
};

}  // namespace BexaBase::GameTemplates::Shooter
