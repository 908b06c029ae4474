#pragma once
// The ground under the baskets: a content of a known kind that lands here goes with a burst.

#include <vector>

#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace PoppingSortingGame {

class TableCollision : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<TableCollision>& type);

    void OnCollisionEnter(const engine::physics3d::Collision& c) override;

    std::vector<engine::Handle<engine::Object>> _validObjects;
    engine::Handle<engine::ParticleSystem> _particleSystem;
    engine::EventList<> CollidedEvent;
};

}  // namespace PoppingSortingGame
