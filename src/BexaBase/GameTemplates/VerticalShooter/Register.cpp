/*
 * Enters the shooter's bullet settings and its four components in the engine's registry under
 * their full dotted names.
 */
#include "BexaBase/GameTemplates/VerticalShooter/Register.h"

#include "BexaBase/GameTemplates/VerticalShooter/BulletData.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterBullet.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterEnemy.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterManager.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterPlayer.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::VerticalShooter {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.VerticalShooter.";
    // BulletData is a plain struct, not a component, yet is registered the same way through its
    // Describe.
    r.Add<BulletData>(space + "BulletData");
    // The registered names carry the underscore of the class names, which the header names lack.
    r.Add<Vertical2dShooter_Manager>(space + "Vertical2dShooter_Manager");
    r.Add<Vertical2dShooter_Player>(space + "Vertical2dShooter_Player");
    r.Add<Vertical2dShooter_Bullet>(space + "Vertical2dShooter_Bullet");
    r.Add<Vertical2dShooter_Enemy>(space + "Vertical2dShooter_Enemy");
}

}  // namespace BexaBase::GameTemplates::VerticalShooter
