/*
 * Prefills one queue of inactive copies per tag in Start, then serves requests by moving a copy
 * from its place in the queue to the back. Both request methods differ only in which copy they
 * choose and share HandOut for the rest. The component registers itself in Awake, so callers reach
 * it through instance(), which gives null before that and after its destruction.
 */
#include "games/farm_sorting/ObjectPool.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render3d/ParticleSystem3D.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"

namespace SortingGame {

namespace {
engine::Handle<ObjectPool> gPool;
}

ObjectPool* ObjectPool::instance() { return gPool.TryGet(); }

void ObjectPool::Awake() { gPool = engine::Handle<ObjectPool>(this); }

void ObjectPool::OnDestroy() {
    // Clears the handle only if it still points here, so a pool that woke later and took over
    // stays registered.
    if (gPool.TryGet() == this) gPool = {};
}

void ObjectPool::Start() {
    pools_.clear();
    for (const Pool& pool : Pools) {
        // Entries with the same tag share one queue: sizes 3 and 2 give five copies. A size of 0
        // still creates the tag, with an empty queue.
        auto& queue = pools_[pool.tag];
        for (int i = 0; i < pool.size; ++i) {
            engine::Object& copy = Instantiate(pool.objectTemplate.Get());
            copy.SetActive(false);
            queue.emplace_back(&copy);
        }
    }
}

engine::Object* ObjectPool::SpwanFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation) {
    auto found = pools_.find(tag);
    if (found == pools_.end() || found->second.empty()) {
        platform::Log("Object with the Tag:{} not found!", tag);
        return nullptr;
    }
    return HandOut(found->second, found->second.begin(), position, rotation);
}

engine::Object* ObjectPool::SpwanIdleFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation) {
    auto found = pools_.find(tag);
    if (found == pools_.end()) {
        platform::Log("Object with the Tag:{} not found!", tag);
        return nullptr;
    }
    auto& queue = found->second;
    const auto idle = std::find_if(queue.begin(), queue.end(), [](const auto& o) { return o && !o->ActiveSelf(); });
    return idle == queue.end() ? nullptr : HandOut(queue, idle, position, rotation);
}

// `which` must point at an element, as both callers check first. A null result can also mean that
// an effect was played.
engine::Object* ObjectPool::HandOut(std::deque<engine::Handle<engine::Object>>& queue,
                                    std::deque<engine::Handle<engine::Object>>::iterator which, glm::vec3 position,
                                    glm::quat rotation) {
    // Copied out first because erase invalidates the iterator. Handing out B from A, B, C leaves
    // A, C, B.
    engine::Handle<engine::Object> next = *which;
    queue.erase(which);
    queue.push_back(next);
    engine::Object& o = next.Get();
    o.SetActive(true);
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetRotation(rotation);
    if (auto* effect = o.GetComponent<engine::ParticleSystem>()) {
        effect->Play();
        return nullptr;
    }
    if (auto* effect = o.GetComponent<engine::render3d::ParticleSystem3D>()) {
        effect->Play();
        return nullptr;
    }
    return &o;
}

}  // namespace SortingGame
