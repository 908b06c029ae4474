#pragma once
// Fits the heap's walls and the touch surface to what the camera shows, before the foods are spawned.

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace MatchingPair {

class AdjustColliderToSafeArea : public engine::Component {
public:
    static void Describe(engine::Type<AdjustColliderToSafeArea>& type);

    static inline engine::Handle<AdjustColliderToSafeArea> Instance;

    void AdjustSafeArea();

    engine::Handle<engine::physics3d::BoxCollider> _frontCollider, _leftCollider, _rightCollider;
    engine::Handle<engine::Transform> _touchPlane;

protected:
    void OnEnable() override {
        if (!Instance) Instance = this;
    }

private:
    engine::Handle<engine::Camera> _mainCamera;
};

/// A place the foods may not rest in: each physics step pushes a food inside it away, along the world's forward.
class NonPlaceablePosition : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<NonPlaceablePosition>&) {}
    void OnTriggerStay(engine::physics3d::Collider& other) override;
};

}  // namespace MatchingPair
