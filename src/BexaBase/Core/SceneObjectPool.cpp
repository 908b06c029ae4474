/*
 * Parks objects under unique names as inactive children and hands each out once, unparented.
 */
#include "BexaBase/Core/SceneObjectPool.h"

#include "engine/scene/Transform.h"

engine::Object* SceneObjectPool::GetObject(const std::string& name) {
    auto it = _pool.find(name);
    if (it == _pool.end()) return nullptr;
    engine::Object* object = it->second.TryGet();
    // The entry goes even if its object was destroyed meanwhile, which returns null.
    _pool.erase(it);
    if (object) object->GetTransform().SetParent(nullptr);
    return object;
}

bool SceneObjectPool::PutObject(const std::string& name, engine::Object& object) {
    // A name whose object has been destroyed counts as free.
    if (auto it = _pool.find(name); it != _pool.end() && it->second) return false;
    _pool[name] = engine::Handle<engine::Object>(&object);
    object.GetTransform().SetParent(&GetTransform());
    object.SetActive(false);
    return true;
}
