#pragma once
// The shooter's bullet settings: the data asset a scene names, and the live copy that power-ups change.

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/DataAsset.h"
#include "engine/data/Type.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Shooter {

/// One bullet per location per volley, fanned across the spread around the direction (0 = +x, 90 = up). Speeds
/// are in units a second, the fire rate in volleys a second.
struct BulletSettings {
    static void Describe(engine::Type<BulletSettings>& type) {
        type.Field("BulletLocalLocations", &BulletSettings::BulletLocalLocations)
            .Field("BulletObject", &BulletSettings::BulletObject)
            .Field("BulletDirectionInDegreesZ", &BulletSettings::BulletDirectionInDegreesZ)
            .Field("BulletDirectionSpreadInDegreesZ", &BulletSettings::BulletDirectionSpreadInDegreesZ)
            .Field("BulletDirectionDeviation", &BulletSettings::BulletDirectionDeviation)
            .Field("Speed", &BulletSettings::Speed)
            .Field("SpeedDeviation", &BulletSettings::SpeedDeviation)
            .Field("FireRate", &BulletSettings::FireRate)
            .Field("Scale", &BulletSettings::Scale);
    }

    std::vector<glm::vec2> BulletLocalLocations;
    engine::Handle<engine::Object> BulletObject;
    float BulletDirectionInDegreesZ = 90;
    float BulletDirectionSpreadInDegreesZ = 0;
    float BulletDirectionDeviation = 0;
    float Speed = 10;
    float SpeedDeviation = 0;
    float FireRate = 1;
    float Scale = 1;
};

/// The settings as content gives them ("type: ShooterBulletData").
class ShooterBulletData : public engine::DataAsset, public BulletSettings {
public:
    static void Describe(engine::Type<ShooterBulletData>& type) { type.Base<BulletSettings>(); }
};

/// The live settings the spawner fires with: a copy of the data asset, changed and restored by power-ups.
class BulletSpawnLogic : public BulletSettings {
public:
    BulletSpawnLogic() = default;
    explicit BulletSpawnLogic(const BulletSettings& from) : BulletSettings(from) {}
};

}  // namespace BexaBase::GameTemplates::Shooter
