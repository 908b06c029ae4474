#pragma once
// A place in a 3D world that tells when a chosen mover comes into it, each time it does.

#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameUtils {

/// Sits on an object with a trigger collider; only colliders of `mover` or its descendants count, and a mover made
/// of several colliders comes in once until all of them have left.
class TriggerZone : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<TriggerZone>& type);

    /// Whether the collider belongs to `mover`.
    static bool IsOf(const engine::Handle<engine::Object>& mover, const engine::physics3d::Collider& collider);

    engine::Handle<engine::Object> mover;
    engine::EventList<> onEnter;

    void OnTriggerEnter(engine::physics3d::Collider& other) override;
    void OnTriggerExit(engine::physics3d::Collider& other) override;

protected:
    void OnDisable() override { inside_ = 0; }

private:
    int inside_ = 0;
};

}  // namespace BexaBase::GameUtils
