#pragma once
// A pool of copies of one template: handed out in place of new copies and taken back in place of destroying them,
// so a game that spawns for ever makes only as many as it has out at once.

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Object;
class Transform;

/// What the pool's owner is told about its copies. Each may be empty.
struct PoolCallbacks {
    std::function<void(Object&)> onCreate;   // a new copy, once, before its first hand-out
    std::function<void(Object&)> onGet;      // every hand-out, before the copy is active again
    std::function<void(Object&)> onRelease;  // every return, while the copy is still active
    std::function<void(Object&)> onDestroy;  // a returned copy the pool has no room to keep
};

namespace detail {
struct PoolCore;
}

/// Copies of `original` made through the owner's door (or of whichever template `pick` names for each new copy: a
/// pool of mixed copies hands out whichever is idle). A returned copy is deactivated and waits under the pool's
/// parking place (the owner's object unless told otherwise); an idle copy that has been destroyed meanwhile is
/// skipped. Copies carry a `PooledObject`, so whoever is done with one gives it back without knowing the pool.
class ObjectPool {
public:
    ObjectPool(const Component& owner, Handle<Object> original, PoolCallbacks callbacks = {}, size_t maxIdle = 64,
               Transform* parking = nullptr);
    ObjectPool(const Component& owner, std::function<Handle<Object>()> pick, PoolCallbacks callbacks = {},
               size_t maxIdle = 64, Transform* parking = nullptr);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// An idle copy, or a new one, under `parent` at the world position, unrotated, active.
    Object& Get(Transform* parent, glm::vec3 position);
    /// Takes a copy of this pool back; one already idle is left alone.
    void Release(Object& copy);

    /// Copies made and not destroyed, those handed out, and those waiting.
    int CountAll() const;
    int CountActive() const;
    int CountIdle() const;

private:
    std::shared_ptr<detail::PoolCore> core_;
};

/// Marks a copy that belongs to a pool.
class PooledObject : public Component {
public:
    /// Gives `object` back to its pool after `delay` seconds of game time, or destroys it then when it has no live
    /// pool (it was never pooled, or its pool is gone).
    static void ReleaseOrDestroy(const Component& by, Object& object, float delay = 0);

private:
    friend class ObjectPool;
    std::weak_ptr<detail::PoolCore> pool_;
};

}  // namespace engine
