/*
 * Recycles copies of templates through a shared core that holds handles, not ownership. Get takes
 * an idle copy or instantiates one, places it, then activates it; Release deactivates it and parks
 * it, or has it destroyed when there is no room. Each copy's mark refers weakly to the core, so
 * ReleaseOrDestroy can find the pool from the object alone and notice when it has gone.
 */
#include "engine/scene/ObjectPool.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {

struct PoolCore {
    Handle<Component> owner;
    std::function<Handle<Object>()> pick;
    PoolCallbacks callbacks;
    size_t maxIdle = 0;
    Handle<Transform> parking;
    std::vector<Handle<Object>> idle;
    std::vector<Handle<Object>> all;

    // Drops handles to copies destroyed elsewhere. It runs before counting and before an idle copy
    // is taken, so what remains is alive.
    void Forget() {
        std::erase_if(idle, [](const Handle<Object>& o) { return !o; });
        std::erase_if(all, [](const Handle<Object>& o) { return !o; });
    }
    bool IsIdle(const Object& o) const {
        return std::any_of(idle.begin(), idle.end(), [&](const Handle<Object>& h) { return h.TryGet() == &o; });
    }
    void Release(Object& copy) {
        Forget();
        // A second release would list the copy twice and let two callers receive the same object.
        if (IsIdle(copy)) return;
        if (callbacks.onRelease) callbacks.onRelease(copy);
        copy.SetActive(false);
        // With maxIdle 64, a copy returned while 64 wait is destroyed instead; with 0, none are
        // kept. Destroy takes effect at the end of the frame, so until then the copy still counts
        // as active.
        if (idle.size() >= maxIdle || !owner) {
            if (callbacks.onDestroy) callbacks.onDestroy(copy);
            if (owner) owner->Destroy(copy);
            return;
        }
        if (parking) copy.GetTransform().SetParent(parking.TryGet(), false);
        idle.emplace_back(&copy);
    }
};

}  // namespace detail

ObjectPool::ObjectPool(const Component& owner, Handle<Object> original, PoolCallbacks callbacks, size_t maxIdle,
                       Transform* parking)
    : ObjectPool(
          owner, [original = std::move(original)] { return original; }, std::move(callbacks), maxIdle, parking) {}

ObjectPool::ObjectPool(const Component& owner, std::function<Handle<Object>()> pick, PoolCallbacks callbacks,
                       size_t maxIdle, Transform* parking)
    : core_(std::make_shared<detail::PoolCore>()) {
    // Handles need a non-const target, while components pass themselves as const from const
    // methods.
    core_->owner = Handle<Component>(const_cast<Component*>(&owner));
    core_->pick = std::move(pick);
    core_->callbacks = std::move(callbacks);
    core_->maxIdle = maxIdle;
    core_->parking = Handle<Transform>(parking ? parking : &owner.GetTransform());
}

// Copies outlive the pool: the core holds only handles, so idle ones stay where they were parked.
ObjectPool::~ObjectPool() = default;

Object& ObjectPool::Get(Transform* parent, glm::vec3 position) {
    auto& core = *core_;
    core.Forget();
    Object* copy = nullptr;
    if (!core.idle.empty()) {
        // Last returned, first reused. Forget has just run, so this handle cannot be null.
        copy = core.idle.back().TryGet();
        core.idle.pop_back();
        copy->GetTransform().SetParent(parent, false);
    } else {
        // Picked anew for each copy made; dereferencing an empty or dead handle below throws
        // DeadHandle.
        const Handle<Object> original = core.pick();
        copy = &core.owner->Instantiate(*original, parent);
        // A template that carries a mark passes it on to its copies, so that one is reused and
        // pointed at this pool.
        auto& mark = copy->GetComponent<PooledObject>() ? *copy->GetComponent<PooledObject>()
                                                        : copy->AddComponent<PooledObject>();
        mark.pool_ = core_;
        core.all.emplace_back(copy);
        if (core.callbacks.onCreate) core.callbacks.onCreate(*copy);
    }
    Transform& t = copy->GetTransform();
    t.SetPosition(position);
    // glm's constructor takes w first, so this is the identity rotation.
    t.SetRotation(glm::quat(1, 0, 0, 0));
    if (core.callbacks.onGet) core.callbacks.onGet(*copy);
    // A reused copy is activated last, so its enable hooks see the new parent and position and
    // what onGet set up.
    copy->SetActive(true);
    return *copy;
}

void ObjectPool::Release(Object& copy) { core_->Release(copy); }

int ObjectPool::CountAll() const {
    core_->Forget();
    return int(core_->all.size());
}
int ObjectPool::CountIdle() const {
    core_->Forget();
    return int(core_->idle.size());
}
// With 10 copies alive and 4 idle, 6 are out.
int ObjectPool::CountActive() const { return CountAll() - CountIdle(); }

void PooledObject::ReleaseOrDestroy(const Component& by, Object& object, float delay) {
    auto* mark = object.GetComponent<PooledObject>();
    std::shared_ptr<detail::PoolCore> pool = mark ? mark->pool_.lock() : nullptr;
    if (!pool) {
        by.Destroy(object, delay);
        return;
    }
    Handle<Object> alive(&object);
    // Held weakly so that a waiting release does not keep the core alive after its pool is gone.
    std::weak_ptr<detail::PoolCore> weak = pool;
    auto release = [alive, weak] {
        auto core = weak.lock();
        // The object may be destroyed during the delay, and then there is nothing left to give
        // back. If only the pool has gone, the object is destroyed through its own mark, since the
        // component that asked may no longer exist.
        if (!alive) return;
        if (core)
            core->Release(*alive.TryGet());
        else if (auto* m = alive->GetComponent<PooledObject>())
            m->Destroy(*alive.TryGet());
    };
    if (delay <= 0)
        release();
    else
        tween::DelayedCall(&object, delay, release);
}

}  // namespace engine
