/*
 * Keeps the tree of objects consistent: who owns which component, and who is active under which
 * ancestors. A change of the own flag flows from SetActive into RefreshActiveInHierarchy, which
 * recomputes the cached state, tells the world and goes on down to the children. Changes made here
 * to components or to activation also advance the shared epoch, which makes upward caches drop
 * what they found.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Hierarchy.h"
#include "engine/scene/World.h"

namespace engine {
namespace hierarchy {
namespace {
// UpwardCache starts from the largest uint64_t, so its first lookup differs from this 0 and sets
// it in step.
uint64_t gEpoch = 0;
}  // namespace

uint64_t Epoch() { return gEpoch; }
void Changed() { ++gEpoch; }

}  // namespace hierarchy

Object::Object(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->object_ = this;
    // The transform bypasses Attach, so it is marked awake by hand and takes slot 0, ahead of all
    // added components.
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

Object::~Object() {
    // Children go first (they live in the transform), then components in reverse order of addition.
    transform_->children_.clear();
    transform_->childObjects_.clear();
    while (components_.size() > 1) components_.pop_back();
    // The transform goes last, so destructors of the other components can still reach it.
    components_.clear();
    hierarchy::Changed();  // its address, and its components', may be taken by new ones
}

Object* Object::Parent() const { return transform_->parent_ ? &transform_->parent_->GetObject() : nullptr; }

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* o = Parent(); o; o = o->Parent()) path = o->name_ + "/" + path;
    return path;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void Object::RefreshActiveInHierarchy() {
    const Object* parent = Parent();
    // Reads the parent's cached state, so a parent must be refreshed before its children. A top
    // object needs a scene instead, and a template is inactive whatever its own flag says.
    bool now = !isTemplate_ && activeSelf_ && (parent ? parent->activeInHierarchy_ : scene_ != nullptr);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        hierarchy::Changed();
        if (World::Exists()) World::Current().OnActivationChanged(*this, now);
    }
    // Hooks may re-parent or destroy children meanwhile: walk handles.
    std::vector<Handle<Object>> children(transform_->childObjects_.begin(), transform_->childObjects_.end());
    for (auto& child : children)
        if (child && child->Parent() == this) child->RefreshActiveInHierarchy();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.object_ = this;
    components_.push_back(std::move(component));
    hierarchy::Changed();
    // The component is already in the list here, so hooks run by the wake-up can find it on the
    // object.
    if (activeInHierarchy_ && World::Exists()) World::Current().WakeObject(*this);
    return ref;
}

void Object::RemoveComponent(Component& component) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == &component) {
            // Erasing destroys the component, so the caller's reference is dead from here on.
            components_.erase(it);
            hierarchy::Changed();
            return;
        }
    }
}

Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A/" finds the same child as "A", and an empty path returns
        // this object. "A/../B" steps into A, back up, then into B; ".." above the top gives null
        // and ends the loop.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->Parent();
            continue;
        }
        const Object* next = nullptr;
        for (Object* child : at->transform_->childObjects_)
            if (child->name_ == part) {
                next = child;
                break;
            }
        at = next;
    }
    return const_cast<Object*>(at);
}

}  // namespace engine
