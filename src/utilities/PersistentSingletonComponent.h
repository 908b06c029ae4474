#pragma once
// Process-wide component base: one instance of T, created on first use and kept across scenes.

#include <typeindex>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "utilities/TypeNames.h"

namespace utilities {

/// Base of components of which exactly one lives, kept across scenes (T derives from it). A second one destroys
/// its whole object at creation.
template <class T>
class PersistentSingletonComponent : public engine::Component {
public:
    /// The instance; when there is none, creates an object named after T with a T on it.
    static T& Instance() {
        if (!instance_) {
            const std::string name = FullTypeName(typeid(T));
            platform::Log("Creating singleton instance of {}", name);
            auto& object = engine::World::Current().CreateObject(name);
            instance_ = engine::Handle<T>(&object.template AddComponent<T>());
            engine::World::Current().KeepAcrossScenes(object);
        }
        return *instance_;
    }

protected:
    /// Deriving classes that override this call it first and stop when their object is being destroyed.
    void Awake() override {
        auto& world = engine::World::Current();
        if (instance_ && instance_.TryGet() != this) {
            world.Destroy(GetObject());
            return;
        }
        instance_ = engine::Handle<T>(static_cast<T*>(this));
        if (!GetObject().Parent()) world.KeepAcrossScenes(GetObject());
    }

private:
    inline static engine::Handle<T> instance_;
};

}  // namespace utilities
