#pragma once
// Throws fruit up from the spawn points towards an aim, one after another at random intervals.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameTemplates::FruitSlicing {

/// After a second, throws a random fruit from a random point every `minDelay` to `maxDelay` seconds, with a spin;
/// a fruit not sliced goes 5 s after its throw. The fruit are the spawner's children, so they go with it.
class FNFruitSpawner : public engine::Component {
public:
    static constexpr double kFirstWaitSeconds = 1;
    static constexpr float kFruitSeconds = 5;
    static constexpr float kSpin = 0.3f;

    static void Describe(engine::Type<FNFruitSpawner>& type);

    std::vector<engine::Handle<engine::Object>> fruitTemplates;
    std::vector<engine::Handle<engine::Transform>> spawnPoints;
    engine::Handle<engine::Transform> direction;
    float minDelay = 0.1f;
    float maxDelay = 1;
    float startForce = 13;

protected:
    void Start() override;

private:
    engine::Routine Throwing();
    void Throw();
};

}  // namespace BexaBase::GameTemplates::FruitSlicing
