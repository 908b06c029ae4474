#pragma once
// A named store of inactive scene objects, kept as children of the pool.

#include <map>
#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "utilities/SingletonComponent.h"

/// Objects parked by name and taken back out as root objects.
class SceneObjectPool : public utilities::SingletonComponent<SceneObjectPool> {
public:
    static void Describe(engine::Type<SceneObjectPool>&) {}

    /// The object stored under `name`, taken out of the pool (still inactive); null when absent.
    engine::Object* GetObject(const std::string& name);
    /// False, and the object left alone, when the name is taken.
    bool PutObject(const std::string& name, engine::Object& object);

    using engine::Component::GetObject;

private:
    std::map<std::string, engine::Handle<engine::Object>> _pool;
};
