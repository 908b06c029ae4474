/*
 * Builds rings of inactive copies once in Start and then rotates through them, so no request
 * creates an object. Awake publishes the component in the static handle and OnDestroy withdraws
 * it. A request moves the front copy to the back of its ring; nothing is ever handed back, because
 * a copy that is switched off simply stays in its ring until its turn comes.
 */
#include "games/runner/ObjectPool.h"

#include "engine/render3d/ParticleSystem3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace PizzaRunner {

void ObjectPool::Describe(engine::Type<ObjectPool>& type) {
    type.Field("Pools", &ObjectPool::Pools).Operation("SetAllInactive", &ObjectPool::SetAllInactive);
}

void ObjectPool::Awake() { instance = engine::Handle<ObjectPool>(this); }

void ObjectPool::OnDestroy() {
    // Another pool may have taken the slot in the meantime, so it is cleared only while it still
    // points here.
    if (instance.TryGet() == this) instance.Reset();
}

void ObjectPool::Start() {
    for (const Pool& pool : Pools) {
        // The ring is made even without a template, so such a tag yields nullptr without the
        // not-found log.
        auto& ring = PoolDictionary[pool.tag];
        if (!pool.prefab) continue;
        for (int i = 0; i < pool.size; ++i) {
            engine::Object& copy = Instantiate(*pool.prefab, &GetTransform());
            copy.SetActive(false);
            ring.push_back(engine::Handle<engine::Object>(&copy));
        }
    }
}

engine::Object* ObjectPool::SpwanFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation) {
    auto found = PoolDictionary.find(tag);
    if (found == PoolDictionary.end()) {
        platform::Log("Object with the Tag:{} not found!", tag);
        return nullptr;
    }
    auto& ring = found->second;
    // Copies destroyed by someone else leave the ring rather than break it.
    while (!ring.empty() && !ring.front()) ring.pop_front();
    if (ring.empty()) return nullptr;
    engine::Handle<engine::Object> next = ring.front();
    ring.pop_front();
    ring.push_back(next);
    next->SetActive(true);
    // Switching on can run the copy's own handlers, so the handle is tested again before use.
    if (!next) return nullptr;
    engine::Transform& t = next->GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    if (auto* effect = next->GetComponent<engine::render3d::ParticleSystem3D>()) {
        effect->Play();
        return nullptr;
    }
    return next.TryGet();
}

void ObjectPool::SetAllInactive() {
    for (auto& [tag, ring] : PoolDictionary)
        for (auto& object : ring)
            if (object) object->SetActive(false);
}

int ObjectPool::CopyCount() const {
    int n = 0;
    for (const auto& [tag, ring] : PoolDictionary) n += int(ring.size());
    return n;
}

}  // namespace PizzaRunner
