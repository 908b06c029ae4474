/*
 * Tracks whether a food is held and gives it a random shove when asked. Pressing sets the state
 * that Basket::OnTriggerEnter requires, and releasing clears it. AddRandomForce uses the body that
 * the first OnEnable looks up, so it needs that to have run.
 */
#include "games/matching_pair/Objects.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics3d/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "games/interact3d/DragDropHandler.h"
#include "games/matching_pair/Basket.h"

namespace MatchingPair {

void Objects::Describe(engine::Type<Objects>& type) {
    type.Field("ObjectsState", &Objects::ObjectsState)
        .Field("_objectsTag", &Objects::_objectsTag)
        .Field("ObjectsSide", &Objects::ObjectsSide)
        .Field("ForceValue", &Objects::ForceValue)
        .Field("CorrectAnswer", &Objects::CorrectAnswer)
        .Field("InCorrectAnswer", &Objects::InCorrectAnswer)
        .Operation("AddRandomForce", &Objects::AddRandomForce);
}

void Objects::OnEnable() {
    // RestartGame activates foods again; the guard keeps that from resetting isTrigger a second
    // time.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    _selfRigidbody = GetObject().GetComponent<engine::physics3d::Rigidbody>();
    if (auto* own = GetObject().GetComponent<engine::physics3d::Collider>()) own->isTrigger = false;
}

void Objects::OnPointerUp(engine::PointerEvent&) {
    ObjectsState = States::Unselected;
    if (auto* drag = GetObject().GetComponent<BexaCore3d::DragDropHandler>()) drag->IsDraggable = true;
    // Releasing any food unlocks the basket's first one, not just releasing that food itself.
    if (Basket* basket = Basket::Instance.TryGet()) basket->FirstObjectDragablitiy();
}

void Objects::AddRandomForce() {
    const float degrees = engine::Random::Instance().Range(-90.f, 90.f);
    // At 90 degrees the forward axis (0, 0, 1) turns to (1, 0, 0), so a ForceValue of 5 gives an
    // impulse of (5, 0, 0).
    const glm::vec3 direction = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    _selfRigidbody.Get().AddImpulse(direction * ForceValue);
}

}  // namespace MatchingPair
