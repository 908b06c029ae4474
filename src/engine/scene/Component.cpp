/*
 * Gives a component its door to the current world: most calls here are forwarded straight to
 * World::Current(), with this component passed along where the world needs an owner. The enabled
 * flag is kept locally, and the world hears of a change only while the component is awake on an
 * active object. Named delayed calls go into the world's schedule, against its scaled clock.
 */
#include "engine/scene/Component.h"

#include "engine/data/Type.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/World.h"

namespace engine {

// This body runs before the Trackable base clears the anchor, so handles still resolve while the
// world lets go of the component. The check covers components that die when no world exists.
Component::~Component() {
    if (World::Exists()) {
        World& world = World::Current();
        world.StopAll(*this);
        world.Unregister(*this);
    }
}

Transform& Component::GetTransform() const { return object_->GetTransform(); }

// object_ is null until the component is attached, so a detached one counts as inactive.
bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag and the epoch change before the world is told, so hooks run from Enable or Disable
    // already see the new state.
    hierarchy::Changed();
    if (!awoken_ || !object_ || !object_->ActiveInHierarchy() || !World::Exists()) return;
    if (enabled)
        World::Current().Enable(*this);
    else
        World::Current().Disable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return World::Current().Start(*this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& routine) { World::Current().Stop(routine); }
void Component::StopAllRoutines() { World::Current().StopAll(*this); }

void Component::Invoke(std::string operation, float delay) {
    auto& w = World::Current();
    // Due time is in scaled game time: a delay of 2.5 asked for at time 10 gives 12.5. The
    // interval slot holds -1 here, where InvokeRepeating stores the caller's interval.
    w.scheduled_.push_back({Handle<Component>(this), std::move(operation), w.clock_.time + delay, -1});
}

void Component::InvokeRepeating(std::string operation, float delay, float interval) {
    auto& w = World::Current();
    w.scheduled_.push_back({Handle<Component>(this), std::move(operation), w.clock_.time + delay, interval});
}

void Component::CancelInvoke() {
    // An entry whose owner has died yields null, which never equals this, so only this component's
    // own entries go.
    std::erase_if(World::Current().scheduled_, [this](const auto& s) { return s.owner.TryGet() == this; });
}

const Clock& Component::Time() const { return World::Current().Time(); }

Object& Component::Instantiate(const Object& original, Transform* parent, bool keepWorldPose) const {
    return World::Current().Instantiate(original, parent, keepWorldPose);
}

Object& Component::CreateObject(std::string name, Transform* parent) const {
    return World::Current().CreateObject(std::move(name), parent);
}

void Component::Destroy(Object& object, float delay) const { World::Current().Destroy(object, delay); }
void Component::Destroy(Component& component) const { World::Current().Destroy(component); }
void Component::DestroyImmediate(Object& object) const { World::Current().DestroyImmediate(object); }
void Component::KeepAcrossScenes(Object& object) const { World::Current().KeepAcrossScenes(object); }
Object* Component::Find(std::string_view nameOrPath) const { return World::Current().Find(nameOrPath); }

Scene* Component::ActiveScene() const { return World::Current().ActiveScene(); }

std::shared_ptr<SceneOperation> Component::LoadScene(std::string name, LoadMode mode) const {
    return World::Current().LoadScene(std::move(name), mode);
}

int Component::OnSceneLoaded(std::function<void(Scene&)> listener) const {
    return World::Current().OnSceneLoaded(std::move(listener));
}

void Component::RemoveSceneListener(int id) const {
    if (World::Exists()) World::Current().RemoveSceneListener(id);
}

void Component::AddStage(Stage stage, std::function<void()> run) const {
    World::Current().AddStage(stage, std::move(run));
}

std::string Component::TypeName() const {
    const TypeInfo* info = Registry::Instance().Of(*this);
    // An unregistered type falls back to the runtime's name for the dynamic type, whose spelling
    // depends on the compiler.
    return info ? info->shortName : typeid(*this).name();
}

}  // namespace engine
