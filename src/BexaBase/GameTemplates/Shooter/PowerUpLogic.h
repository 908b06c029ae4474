/*
 * Lets temporary power-ups rewrite fields of the live bullet settings and later copy those same
 * fields back from the data asset. The three kinds write separate fields, so different kinds can
 * be active together and end in any order without undoing one another. Two power-ups of the same
 * kind share their fields, so the first to end restores the defaults for both.
 */
#pragma once
// Timed power-ups: each changes some of the live bullet settings and puts them back from the defaults.

#include <vector>

#include <glm/glm.hpp>

#include "BexaBase/GameTemplates/Shooter/BulletSpawnLogic.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Shooter {

/// A power-up lasting `PowerUpDuration` seconds from its last activation; the manager times it.
class PowerUpLogic : public engine::Component {
public:
    static void Describe(engine::Type<PowerUpLogic>& type) {
        type.Field("PowerUpDuration", &PowerUpLogic::PowerUpDuration);
    }
    // Implementations assign fixed values rather than adding to the current ones, so activating
    // again while active does not stack.
    virtual void ActivatePowerUp(BulletSpawnLogic& settings) = 0;
    // Must restore every field that ActivatePowerUp changed, and no others, or it would cancel a
    // different power-up still running.
    virtual void DeactivatePowerUp(BulletSpawnLogic& settings, const ShooterBulletData& defaults) = 0;

    float PowerUpDuration = 5;
    // The start time and the active flag are run state and are not described as fields, unlike the
    // duration.
    float PowerUpStartTime = 0;
    bool IsActive = false;
};

/// Bigger bullets of another kind (say, of many colours).
class PowerUp_ColorfulBullets : public PowerUpLogic {
public:
    static void Describe(engine::Type<PowerUp_ColorfulBullets>& type) {
        type.Base<PowerUpLogic>().Field("_newBullet", &PowerUp_ColorfulBullets::_newBullet);
    }
    static constexpr float kScale = 1.1f;
    void ActivatePowerUp(BulletSpawnLogic& settings) override {
        settings.BulletObject = _newBullet;
        // The scale is replaced, not multiplied: a second activation leaves it at 1.1 and does not
        // make it 1.21.
        settings.Scale = kScale;
    }
    void DeactivatePowerUp(BulletSpawnLogic& settings, const ShooterBulletData& defaults) override {
        // Values come from the defaults and not from a copy taken at activation, which might
        // already hold another power-up's bullet.
        settings.BulletObject = defaults.BulletObject;
        settings.Scale = defaults.Scale;
    }

    // Needs to be set in the content, since activation assigns it without a check and an empty
    // handle would replace the usual bullet.
    engine::Handle<engine::Object> _newBullet;
};

/// Volleys more often.
class PowerUp_FireRate : public PowerUpLogic {
public:
    static void Describe(engine::Type<PowerUp_FireRate>& type) {
        type.Base<PowerUpLogic>().Field("_newFireRate", &PowerUp_FireRate::_newFireRate);
    }
    void ActivatePowerUp(BulletSpawnLogic& settings) override { settings.FireRate = _newFireRate; }
    void DeactivatePowerUp(BulletSpawnLogic& settings, const ShooterBulletData& defaults) override {
        settings.FireRate = defaults.FireRate;
    }

    // Volleys a second, as in the settings: 5 against the settings' own default of 1 fires five
    // times as often.
    float _newFireRate = 5;
};

/// More bullets a volley, fanned wider.
class PowerUp_MultiBullets : public PowerUpLogic {
public:
    static void Describe(engine::Type<PowerUp_MultiBullets>& type) {
        type.Base<PowerUpLogic>()
            .Field("newBulletLocations", &PowerUp_MultiBullets::newBulletLocations)
            .Field("newBulletSpread", &PowerUp_MultiBullets::newBulletSpread);
    }
    void ActivatePowerUp(BulletSpawnLogic& settings) override {
        // The whole list is replaced, so its length becomes the number of bullets in a volley.
        settings.BulletLocalLocations = newBulletLocations;
        settings.BulletDirectionSpreadInDegreesZ = newBulletSpread;
    }
    void DeactivatePowerUp(BulletSpawnLogic& settings, const ShooterBulletData& defaults) override {
        settings.BulletLocalLocations = defaults.BulletLocalLocations;
        settings.BulletDirectionSpreadInDegreesZ = defaults.BulletDirectionSpreadInDegreesZ;
    }

    // Three locations give three bullets a volley, set 0.1 units apart along y.
    std::vector<glm::vec2> newBulletLocations{{0, 0.1f}, {0, 0}, {0, -0.1f}};
    // In degrees, and independent of the number of locations above.
    float newBulletSpread = 20;
};

}  // namespace BexaBase::GameTemplates::Shooter
