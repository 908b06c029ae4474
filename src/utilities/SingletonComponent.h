#pragma once
// Once-per-scene component base: the latest created instance of T is the current one.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace utilities {

/// Base of components of which one is current at a time (T derives from SingletonComponent<T>). Creating another
/// makes it current, destroying any instance clears the current one; nothing is kept across scenes.
template <class T>
class SingletonComponent : public engine::Component {
public:
    /// The current instance; tests false when there is none.
    static engine::Handle<T> Instance() { return instance_; }

    /// The transform of this component's own object, cached at creation.
    engine::Transform& CachedTransform() const { return *transform_; }

protected:
    static void SetInstance(engine::Handle<T> instance) { instance_ = std::move(instance); }

    /// Deriving classes that override this call it first.
    void Awake() override {
        instance_ = engine::Handle<T>(static_cast<T*>(this));
        transform_ = engine::Handle<engine::Transform>(&GetTransform());
    }
    /// Clears the current instance even when this one was already replaced.
    void OnDestroy() override { instance_.Reset(); }

private:
    inline static engine::Handle<T> instance_;
    engine::Handle<engine::Transform> transform_;
};

}  // namespace utilities
