/*
 * Holds a shell piece still until the chosen collider enters it, then hands it to the physics with
 * one push. Start looks up the parts on the piece's own object and puts the body to rest, and
 * OnTriggerEnter relies on them.
 */
#include "games/surprise_egg/EggPiece.h"

#include "engine/scene/Object.h"

namespace SurpriseEgg {

void EggPiece::Describe(engine::Type<EggPiece>& type) {
    type.Field("_eggCenter", &EggPiece::_eggCenter)
        .Field("_force", &EggPiece::_force)
        .Field("_inputCollider", &EggPiece::_inputCollider);
}

void EggPiece::Start() {
    engine::Object& o = GetObject();
    _renderer = engine::Handle<engine::render3d::MeshRenderer3D>(o.GetComponent<engine::render3d::MeshRenderer3D>());
    _collider = engine::Handle<engine::physics3d::Collider>(o.GetComponent<engine::physics3d::Collider>());
    _rigidbody = engine::Handle<engine::physics3d::Rigidbody>(o.GetComponent<engine::physics3d::Rigidbody>());
    if (auto* body = _rigidbody.TryGet()) {
        body->isKinematic = true;
        body->Sleep();
    }
}

void EggPiece::OnTriggerEnter(engine::physics3d::Collider& other) {
    if (!_inputCollider || &other != _inputCollider.TryGet()) return;
    glm::vec3 centre = GetTransform().Position();
    // The middle of the visible mesh gives the direction; the object's position serves only when
    // there are no bounds.
    if (auto* renderer = _renderer.TryGet())
        if (auto bounds = renderer->WorldBounds()) centre = bounds->Center();
    glm::vec3 away = centre - _eggCenter->Position();
    const float length = glm::length(away);
    // Dividing by a length near zero would give no usable direction, so such a piece is freed
    // without a push.
    away = length <= kAtCentre ? glm::vec3(0) : away / length;
    if (auto* collider = _collider.TryGet()) collider->isTrigger = false;
    engine::physics3d::Rigidbody& body = _rigidbody.Get();
    // The body has to be awake and no longer kinematic before the impulse, since a kinematic body
    // does not respond to forces.
    body.WakeUp();
    body.isKinematic = false;
    body.AddImpulse(away * _force);
}

}  // namespace SurpriseEgg
