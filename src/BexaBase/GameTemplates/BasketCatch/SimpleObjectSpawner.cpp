#include "BexaBase/GameTemplates/BasketCatch/SimpleObjectSpawner.h"

#include <functional>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"

namespace BexaBase::GameTemplates::BasketCatch {

namespace {

/// Puts back what a catch or a fade changed: the scale, the renderers' colours and orders, the body's type.
void ResetToTemplate(engine::Object& copy, const engine::Object& original) {
    copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    const auto from = original.GetComponentsInChildren<engine::SpriteRenderer>(true);
    const auto to = copy.GetComponentsInChildren<engine::SpriteRenderer>(true);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        to[i]->color = from[i]->color;
        to[i]->order = from[i]->order;
    }
    auto* a = original.GetComponent<engine::physics2d::Rigidbody2D>();
    auto* b = copy.GetComponent<engine::physics2d::Rigidbody2D>();
    if (a && b) b->bodyType = a->bodyType;
}

}  // namespace

void SimpleObjectSpawner::Describe(engine::Type<SimpleObjectSpawner>& type) {
    type.Field("spawnPoints", &SimpleObjectSpawner::spawnPoints)
        .Field("objectsToSpawn", &SimpleObjectSpawner::objectsToSpawn)
        .Field("spawnIntervalRange", &SimpleObjectSpawner::spawnIntervalRange)
        .Field("spawnPointAsync", &SimpleObjectSpawner::spawnPointAsync);
}

void SimpleObjectSpawner::Start() {
    for (const auto& original : objectsToSpawn) {
        engine::PoolCallbacks callbacks;
        callbacks.onGet = [original](engine::Object& copy) {
            if (original) ResetToTemplate(copy, *original);
        };
        pools_.push_back(std::make_unique<engine::ObjectPool>(*this, original, std::move(callbacks)));
    }
    if (spawnPointAsync)
        for (const auto& point : spawnPoints) StartRoutine(SpawnAt(point));
    else
        StartRoutine(SpawnAnywhere());
}

float SimpleObjectSpawner::NextDelay() const {
    return engine::Random::Instance().Range(spawnIntervalRange.min, spawnIntervalRange.max);
}

engine::Routine SimpleObjectSpawner::SpawnAt(engine::Handle<engine::Transform> point) {
    while (point) {
        co_await engine::Seconds(NextDelay());
        if (point) Spawn(*point);
    }
}

engine::Routine SimpleObjectSpawner::SpawnAnywhere() {
    while (!spawnPoints.empty()) {
        co_await engine::Seconds(NextDelay());
        const auto& point = engine::Random::Instance().Element(spawnPoints);
        if (point) Spawn(*point);
    }
}

void SimpleObjectSpawner::Spawn(const engine::Transform& point) {
    if (pools_.empty()) return;
    auto& pool = *pools_[size_t(engine::Random::Instance().Range(0, int(pools_.size())))];
    pool.Get(&GetTransform(), point.Position());
}

int SimpleObjectSpawner::CopiesMade() const {
    int n = 0;
    for (const auto& pool : pools_) n += pool->CountAll();
    return n;
}

}  // namespace BexaBase::GameTemplates::BasketCatch
