#pragma once
// An interactive object that needs no dragging: every frame it reports which matching containers overlap it.

#include <utility>
#include <vector>

#include "BexaBase/GameUtils/Entity.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameUtils {

class Container;

/// Raises its own touch events and the containers' hover events, in the physics engine's order.
class Trigger : public Entity {
public:
    static void Describe(engine::Type<Trigger>& type);

    engine::EventList<> OnTouchEnter, OnTouchStay, OnTouchExit;

protected:
    void Update() override;

private:
    std::vector<std::pair<engine::Handle<Container>, bool>> touchingEntities_;  // touched this frame
};

}  // namespace BexaBase::GameUtils
