/*
 * Declares the scene object, which owns its components and answers queries about them up and down
 * the tree. Added components pass through Attach, which takes ownership and wakes them if the
 * object is active. Lookups test each component with dynamic_cast in list order, so a base class
 * or interface matches too. The templates that walk children need the full Transform, which is why
 * its header is included between the class and the last definition.
 */
#pragma once
// A scene object: a name, an active flag, a transform and components, in a tree.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Component;
class Transform;
class Scene;
class World;
class CopyContext;

class Object : public Trackable {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The own flag; an object runs only when it and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf_; }
    // Returns a cached answer that RefreshActiveInHierarchy keeps up to date; no ancestors are
    // walked here.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& GetTransform() const { return *transform_; }
    Object* Parent() const;
    Scene* GetScene() const { return scene_; }
    bool IsTemplate() const { return isTemplate_; }

    /// "Root/Child/Grandchild", from the top of the tree.
    std::string Path() const;

    // Components -------------------------------------------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        // The reference stays valid after the move because only ownership changes hands, not the
        // heap address. On an active object the world's wake-up runs before the caller gets the
        // reference, so whatever hooks need at that point has to come through the constructor
        // arguments.
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        // First match wins. The transform is put in first, so asking for the Component base itself
        // returns the transform.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// This object's and its descendants' components of kind T, depth first, own before children's.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Gathers every match in the subtree before taking the first, so it costs as much as the
        // full list.
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object, not at its parent, and does not look at active flags.
        for (const Object* o = this; o; o = o->Parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The child at a "/"-separated relative path, inactive ones included; null when there is none.
    Object* Find(std::string_view path) const;

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    friend class Content;

    Component& Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    void RefreshActiveInHierarchy();

    std::string name_;
    bool activeSelf_ = true;
    // Starts false: a new object becomes active only through a refresh, once it has a scene or an
    // active parent.
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroyPending_ = false;
    int layer_ = 0;
    Scene* scene_ = nullptr;
    // Not owning: points into components_, which holds the transform.
    Transform* transform_ = nullptr;
    // Sole owner of the components. Pointers handed out by the lookups die with their entry here.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/Transform.h"

namespace engine {

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // An inactive object cuts off its whole branch, even children whose own flag is set. A
    // template is let through because its active state is held false, and a search from it would
    // otherwise come back empty.
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Object* child : transform_->ChildObjects()) child->CollectInChildren<T>(out, includeInactive);
}

}  // namespace engine
