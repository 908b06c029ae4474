#pragma once
// A thing lying in a 3D world that a chosen mover picks up by running into it: once, with a hop and a shrink.

#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameUtils {

/// Sits on an object with a trigger collider. Only colliders of `collector` or its descendants take it; the
/// others pass through. Taken, it raises `onPicked`, hops up (and on along the ground, away from the mover that took
/// it, by `leap`: so one met head-high flies on ahead of a runner's face rather than across it) as it shrinks away,
/// and then switches its object off.
class Pickup : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<Pickup>& type);

    bool IsTaken() const { return taken_; }

    engine::Handle<engine::Object> collector;
    float hop = 1.2f;       // how far up it springs as it goes
    float leap = 0;         // how far on it springs, away from the mover
    float seconds = 0.35f;  // how long it takes to go
    engine::EventList<> onPicked;

    void OnTriggerEnter(engine::physics3d::Collider& other) override;

protected:
    void OnEnable() override;

private:
    bool taken_ = false;
};

}  // namespace BexaBase::GameUtils
