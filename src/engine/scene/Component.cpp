#include "engine/scene/Component.h"

#include "engine/data/Type.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
    if (World::Exists()) {
        World& world = World::Current();
        world.StopAll(*this);
        world.Unregister(*this);
    }
}

Transform& Component::GetTransform() const { return object_->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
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
    w.scheduled_.push_back({Handle<Component>(this), std::move(operation), w.clock_.time + delay, -1});
}

void Component::InvokeRepeating(std::string operation, float delay, float interval) {
    auto& w = World::Current();
    w.scheduled_.push_back({Handle<Component>(this), std::move(operation), w.clock_.time + delay, interval});
}

void Component::CancelInvoke() {
    std::erase_if(World::Current().scheduled_, [this](const auto& s) { return s.owner.TryGet() == this; });
}

std::string Component::TypeName() const {
    const TypeInfo* info = Registry::Instance().Of(*this);
    return info ? info->shortName : typeid(*this).name();
}

}  // namespace engine
