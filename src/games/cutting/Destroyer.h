#pragma once
// The end of the belt: whatever falls or rides into it is cleared away.

#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"

namespace CuttingGame {

/// On a trigger volume: destroys the object of any collider that enters it.
class Destroyer : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<Destroyer>&) {}

    void OnTriggerEnter(engine::physics3d::Collider& other) override;
};

}  // namespace CuttingGame
