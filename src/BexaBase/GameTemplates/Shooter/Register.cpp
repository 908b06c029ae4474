/*
 * Adds the shooter's types to the engine's shared registry, each under the namespace prefix plus
 * its class name.
 */
#include "BexaBase/GameTemplates/Shooter/Register.h"

#include "BexaBase/GameTemplates/Shooter/BulletLogic.h"
#include "BexaBase/GameTemplates/Shooter/BulletSpawnLogic.h"
#include "BexaBase/GameTemplates/Shooter/EnemyLogic.h"
#include "BexaBase/GameTemplates/Shooter/PowerUpLogic.h"
#include "BexaBase/GameTemplates/Shooter/PowerUpManager.h"
#include "BexaBase/GameTemplates/Shooter/Shooter_BulletSpawner.h"
#include "BexaBase/GameTemplates/Shooter/Shooter_EnemySpawner.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Shooter {

void Register() {
    auto& r = engine::Registry::Instance();
    // Ends in a dot because the class names are appended as they are: the first entry becomes
    // "BexaBase.GameTemplates.Shooter.BulletSettings". The names are plain text, so renaming a C++
    // class does not change what it is registered as.
    const std::string space = "BexaBase.GameTemplates.Shooter.";
    r.Add<BulletSettings>(space + "BulletSettings");
    r.Add<ShooterBulletData>(space + "ShooterBulletData");
    r.Add<Shooter_BulletSpawner>(space + "Shooter_BulletSpawner");
    // Declared in the bullet spawner's header, not in one of its own.
    r.Add<PlayerLogic>(space + "PlayerLogic");
    r.Add<BulletLogic>(space + "BulletLogic");
    r.Add<DefaultBullet>(space + "DefaultBullet");
    r.Add<RGBBullet>(space + "RGBBullet");
    r.Add<EnemyLogic>(space + "EnemyLogic");
    r.Add<DefaultEnemy>(space + "DefaultEnemy");
    r.Add<PowerUpEnemy>(space + "PowerUpEnemy");
    r.Add<DefaultBugShooterEnemy>(space + "DefaultBugShooterEnemy");
    // The base goes in ahead of `WeightedEnemySpawnLogic`, whose `Describe` names it as its base.
    r.Add<IEnemySpawnLogic>(space + "IEnemySpawnLogic");
    r.Add<WeightedEnemySpawnLogic>(space + "WeightedEnemySpawnLogic");
    r.Add<Shooter_EnemySpawner>(space + "Shooter_EnemySpawner");
    r.Add<PowerUpLogic>(space + "PowerUpLogic");
    r.Add<PowerUp_ColorfulBullets>(space + "PowerUp_ColorfulBullets");
    r.Add<PowerUp_FireRate>(space + "PowerUp_FireRate");
    r.Add<PowerUp_MultiBullets>(space + "PowerUp_MultiBullets");
    r.Add<PowerUpManager>(space + "PowerUpManager");
}

}  // namespace BexaBase::GameTemplates::Shooter
