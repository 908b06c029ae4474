#pragma once
// What the farm games' drop zones share: a trigger volume that notices the farmer, with the pile in the arms or
// without, coming in, standing and going out.

#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace SortingGame {

class PlayerHands;

/// Only a collider carrying the farmer's hands counts. Each physics step the farmer stands in it, empty arms raise
/// `OnPlayerHandsEmpty` and a pile is offered to the game's own `Give`.
class DropZone : public engine::Component, public engine::physics3d::ContactHandler {
public:
    void OnTriggerEnter(engine::physics3d::Collider& other) override;
    void OnTriggerStay(engine::physics3d::Collider& other) override;
    void OnTriggerExit(engine::physics3d::Collider& other) override;

    engine::EventList<> OnTrigger;
    engine::EventList<> OnFirstItemDrop;
    engine::EventList<> OnEveryItemDrop;
    engine::EventList<> OnPlayerHandsEmpty;

protected:
    template <class T>
    static void DescribeZone(engine::Type<T>& type) {
        using Event = engine::EventList<> T::*;
        type.Field("OnTrigger", static_cast<Event>(&DropZone::OnTrigger))
            .Field("OnFirstItemDrop", static_cast<Event>(&DropZone::OnFirstItemDrop))
            .Field("OnEveryItemDrop", static_cast<Event>(&DropZone::OnEveryItemDrop))
            .Field("OnPlayerHandsEmpty", static_cast<Event>(&DropZone::OnPlayerHandsEmpty));
    }
    /// The farmer stands in the zone with pieces in the arms.
    virtual void Give(PlayerHands& hands) = 0;
};

}  // namespace SortingGame
