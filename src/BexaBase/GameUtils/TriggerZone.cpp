/*
 * Raises onEnter when the first collider of the mover comes in, and counts the rest silently.
 */
#include "BexaBase/GameUtils/TriggerZone.h"

#include "engine/physics3d/Collider.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameUtils {

void TriggerZone::Describe(engine::Type<TriggerZone>& type) {
    type.Field("mover", &TriggerZone::mover).Field("onEnter", &TriggerZone::onEnter);
}

bool TriggerZone::IsOf(const engine::Handle<engine::Object>& mover, const engine::physics3d::Collider& collider) {
    const engine::Object* by = mover.TryGet();
    if (!by) return false;
    const engine::Transform& struck = collider.GetTransform();
    // A collider on the mover itself or on any descendant counts.
    return &struck == &by->GetTransform() || struck.IsChildOf(by->GetTransform());
}

void TriggerZone::OnTriggerEnter(engine::physics3d::Collider& other) {
    // Two colliders entering take the count 0, 1, 2 and raise once.
    if (IsOf(mover, other) && inside_++ == 0) onEnter.Raise();
}

void TriggerZone::OnTriggerExit(engine::physics3d::Collider& other) {
    // Exits arriving after OnDisable zeroed the count must not push it below zero.
    if (IsOf(mover, other) && inside_ > 0) --inside_;
}

}  // namespace BexaBase::GameUtils
