/*
 * Sizes the play area from the main camera's orthographic view and pushes foods out of trigger
 * zones. MatchingPairGameManager::OnGameStart calls AdjustSafeArea through the static Instance
 * before it spawns, so the walls stand before the foods arrive. The trigger handler shares no
 * state with that step.
 */
#include "games/matching_pair/AdjustColliderToSafeArea.h"

#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "games/matching_pair/Objects.h"
#include "platform/Log.h"

namespace MatchingPair {

void AdjustColliderToSafeArea::Describe(engine::Type<AdjustColliderToSafeArea>& type) {
    type.Field("_frontCollider", &AdjustColliderToSafeArea::_frontCollider)
        .Field("_leftCollider", &AdjustColliderToSafeArea::_leftCollider)
        .Field("_rightCollider", &AdjustColliderToSafeArea::_rightCollider)
        .Field("_touchPlane", &AdjustColliderToSafeArea::_touchPlane)
        .Operation("AdjustSafeArea", &AdjustColliderToSafeArea::AdjustSafeArea);
}

void AdjustColliderToSafeArea::AdjustSafeArea() {
    _mainCamera = engine::Camera::Main3D();
    const engine::Camera* camera = _mainCamera.TryGet();
    if (!camera) return;
    constexpr float kGap = 0.05f;
    const float h = 2 * camera->orthographicSize;
    const float a = camera->HalfWidth() / camera->HalfHeight();
    // Positions are set outright, not added to the old ones, so calling this again does not make
    // the walls drift.
    if (auto* front = _frontCollider.TryGet()) front->GetTransform().SetPosition({0, 0, (h * 0.5f + kGap) * 0.8f});
    // With an orthographicSize of 5 and a view half as wide as high, h is 10 and a is 0.5, so x is
    // (-2.5 - 0.05) * 1.4 = -3.57, and the right wall mirrors it.
    if (auto* left = _leftCollider.TryGet()) left->GetTransform().SetPosition({(h * a * -0.5f - kGap) * 1.4f, 0, 0});
    if (auto* right = _rightCollider.TryGet()) right->GetTransform().SetPosition({(h * a * 0.5f + kGap) * 1.4f, 0, 0});
    if (auto* plane = _touchPlane.TryGet()) {
        plane->SetLocalScale({h * a * 1.5f, 1, 2 * h});
        platform::Log("SCREEN SIZE");
    }
}

void NonPlaceablePosition::OnTriggerStay(engine::physics3d::Collider& other) {
    if (!other.GetObject().GetComponent<Objects>()) return;
    if (auto* body = other.GetObject().GetComponent<engine::physics3d::Rigidbody>()) body->AddImpulse({0, 0, 1});
}

}  // namespace MatchingPair
