#pragma once
// What the ship fires: where, which way, how fast and how often.

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::VerticalShooter {

/// One bullet per location per volley. `Rotation` is in degrees from straight up towards +x; `Speed` is the force
/// given to the bullet's body for one physics step, so it flies at about a fiftieth of it in units a second.
struct BulletData {
    static void Describe(engine::Type<BulletData>& type) {
        type.Field("BulletLocations", &BulletData::BulletLocations)
            .Field("BulletObject", &BulletData::BulletObject)
            .Field("Rotation", &BulletData::Rotation)
            .Field("RotationDeviation", &BulletData::RotationDeviation)
            .Field("Speed", &BulletData::Speed)
            .Field("SpeedDeviation", &BulletData::SpeedDeviation)
            .Field("FireRate", &BulletData::FireRate)
            .Field("MaxCount", &BulletData::MaxCount);
    }

    std::vector<glm::vec3> BulletLocations{glm::vec3(0)};
    engine::Handle<engine::Object> BulletObject;
    float Rotation = 0;
    float RotationDeviation = 0;
    float Speed = 100;
    float SpeedDeviation = 0;
    /// Volleys a second.
    float FireRate = 1;
    /// The most bullets the pool keeps.
    int MaxCount = 20;
};

}  // namespace BexaBase::GameTemplates::VerticalShooter
