/*
 * Start launches one endless routine: after a first wait it alternates a random pause with a
 * throw. Every throw draws its point and its template separately, puts the new fruit at the point
 * and pushes it towards the aim, if it has a body to push.
 */
#include "BexaBase/GameTemplates/FruitSlicing/FNFruitSpawner.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::FruitSlicing {

void FNFruitSpawner::Describe(engine::Type<FNFruitSpawner>& type) {
    type.Field("fruitTemplates", &FNFruitSpawner::fruitTemplates)
        .Field("spawnPoints", &FNFruitSpawner::spawnPoints)
        .Field("direction", &FNFruitSpawner::direction)
        .Field("minDelay", &FNFruitSpawner::minDelay)
        .Field("maxDelay", &FNFruitSpawner::maxDelay)
        .Field("startForce", &FNFruitSpawner::startForce);
}

void FNFruitSpawner::Start() { StartRoutine(Throwing()); }

engine::Routine FNFruitSpawner::Throwing() {
    co_await engine::Seconds(kFirstWaitSeconds);
    for (;;) {
        co_await engine::Seconds(engine::Random::Instance().Range(minDelay, maxDelay));
        Throw();
    }
}

void FNFruitSpawner::Throw() {
    auto& random = engine::Random::Instance();
    if (spawnPoints.empty() || fruitTemplates.empty()) return;
    const engine::Transform& point = *random.Element(spawnPoints);
    const engine::Object& fruitTemplate = *random.Element(fruitTemplates);
    engine::Object& fruit = Instantiate(fruitTemplate, &GetTransform());
    fruit.GetTransform().SetPosition(point.Position());
    fruit.GetTransform().SetRotation(point.Rotation());
    if (auto* rb = fruit.GetComponent<engine::physics2d::Rigidbody2D>()) {
        glm::vec2 d = glm::vec2(direction->Position() - point.Position());
        // A point lying exactly on the aim has no direction, and normalizing zero would give NaN,
        // so that fruit gets only spin. Otherwise distance does not count: an offset of (3, 4)
        // becomes (0.6, 0.8), which at a startForce of 13 is an impulse of (7.8, 10.4).
        if (d != glm::vec2(0)) d = glm::normalize(d);
        rb->AddImpulse(d * startForce);
        rb->AddAngularImpulse(random.Range(-kSpin, kSpin) * startForce);
    }
    Destroy(fruit, kFruitSeconds);
}

}  // namespace BexaBase::GameTemplates::FruitSlicing
