#pragma once
// A shell piece that bursts off its egg when a chosen collider comes into it.

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace SurpriseEgg {

/// Rests as a sleeping kinematic trigger; `_inputCollider` entering it pushes it away from `_eggCenter` with
/// `_force`, a solid body from then on. Other colliders pass through.
class EggPiece : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<EggPiece>& type);
    static constexpr float kAtCentre = 1e-5f;

    void OnTriggerEnter(engine::physics3d::Collider& other) override;

    engine::Handle<engine::Transform> _eggCenter;
    float _force = 1;
    engine::Handle<engine::physics3d::Collider> _inputCollider;

protected:
    void Start() override;

private:
    engine::Handle<engine::render3d::MeshRenderer3D> _renderer;
    engine::Handle<engine::physics3d::Collider> _collider;
    engine::Handle<engine::physics3d::Rigidbody> _rigidbody;
};

}  // namespace SurpriseEgg
