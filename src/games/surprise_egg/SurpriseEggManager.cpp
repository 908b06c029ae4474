/*
 * Opens an egg in two taps by turning its shell pieces from held bodies into thrown ones. Start
 * holds the pieces; OnClick finds the egg by the collider that was met, and the egg's Count picks
 * the set that Throw frees and pushes outwards. Count sits in the group, so the eggs advance
 * independently.
 */
#include "games/surprise_egg/SurpriseEggManager.h"

#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"

namespace SurpriseEgg {

using engine::physics3d::Collider;
using engine::physics3d::Rigidbody;

// Count is not described, as it is progress made during play and not a setting.
void EggPieceGroup::Describe(engine::Type<EggPieceGroup>& type) {
    type.Field("Trigger", &EggPieceGroup::Trigger)
        .Field("UpperGroupForceDirection", &EggPieceGroup::UpperGroupForceDirection)
        .Field("LowerGroupForceDirection", &EggPieceGroup::LowerGroupForceDirection)
        .Field("UpperGroupForce", &EggPieceGroup::UpperGroupForce)
        .Field("LowerGroupForce", &EggPieceGroup::LowerGroupForce)
        .Field("Torque", &EggPieceGroup::Torque)
        .Field("UpperGroup", &EggPieceGroup::UpperGroup)
        .Field("LowerGroup", &EggPieceGroup::LowerGroup);
}

void SurpriseEggManager::Describe(engine::Type<SurpriseEggManager>& type) {
    type.Field("_eggPieceGroups", &SurpriseEggManager::_eggPieceGroups)
        .Field("PointerClickEvent", &SurpriseEggManager::PointerClickEvent);
}

namespace {

/// A piece at rest in its egg: a trigger on a kinematic body that sleeps.
void Hold(Rigidbody& piece) {
    if (auto* collider = piece.GetObject().GetComponent<Collider>()) collider->isTrigger = true;
    piece.isKinematic = true;
    piece.Sleep();
}

// Middle of the piece as drawn, in world space, or its transform's position if it has no mesh
// renderer or no bounds. Pieces that share a pivot still get directions of their own this way.
glm::vec3 BoundsCentre(const Rigidbody& piece) {
    const auto* renderer = piece.GetObject().GetComponent<engine::render3d::MeshRenderer3D>();
    if (renderer)
        if (auto bounds = renderer->WorldBounds()) return bounds->Center();
    return piece.GetTransform().Position();
}

}  // namespace

void SurpriseEggManager::Start() {
    _mainCamera = engine::Handle<engine::Camera>(engine::Camera::Main3D());
    for (EggPieceGroup& group : _eggPieceGroups) {
        for (auto& piece : group.UpperGroup) Hold(piece.Get());
        for (auto& piece : group.LowerGroup) Hold(piece.Get());
    }
}

void SurpriseEggManager::OnClick(Collider& trigger) {
    EggPieceGroup* egg = nullptr;
    for (EggPieceGroup& group : _eggPieceGroups)
        if (group.Trigger.TryGet() == &trigger) egg = &group;  // the last group with it
    if (!egg) return;
    // Count runs 0, 1, 2: the upper set goes at 0, the lower at 1, and at 2 the egg is open and
    // the call ends without an event.
    if (egg->Count == 0) {
        Throw(egg->UpperGroup, egg->UpperGroupForceDirection.TryGet(), egg->UpperGroupForce, egg->Torque);
    } else if (egg->Count == 1) {
        Throw(egg->LowerGroup, egg->LowerGroupForceDirection.TryGet(), egg->LowerGroupForce, egg->Torque);
        trigger.SetEnabled(false);
    } else {
        return;
    }
    egg->Count += 1;
    // Raised after Count has moved on, so a listener that reads Groups() sees the new state.
    PointerClickEvent.Raise();
}

void SurpriseEggManager::Throw(const std::vector<engine::Handle<Rigidbody>>& pieces, const engine::Transform* from,
                               float force, glm::vec3 torque) {
    // Without a direction transform the pieces fly away from the manager's own position.
    const glm::vec3 origin = from ? from->Position() : GetTransform().Position();
    for (const auto& handle : pieces) {
        Rigidbody& piece = handle.Get();
        if (auto* collider = piece.GetObject().GetComponent<Collider>()) collider->isTrigger = false;
        // Hold has to be undone before the impulses below, since a kinematic body does not answer
        // to them.
        piece.isKinematic = false;
        piece.WakeUp();
        glm::vec3 away = BoundsCentre(piece) - origin;
        const float length = glm::length(away);
        // Distance does not change the strength: a piece (0, 3, 4) from the origin has length 5,
        // so a force of 2 gives it (0, 1.2, 1.6). One at the centre has no direction to divide out
        // and gets the torque alone.
        away = length <= kAtCentre ? glm::vec3(0) : away / length;
        piece.AddImpulse(away * force);
        piece.AddTorqueImpulse(torque);
    }
}

}  // namespace SurpriseEgg
