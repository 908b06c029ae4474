#pragma once
// The bakery ingredients as a set: which one hops to invite the child, and locking or unlocking them all at once.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "games/bakery/ItemDragDrop.h"

namespace Bakery {

/// Starts the hop of the first ingredient, in recipe order, that has not been poured yet.
class IdleAnimationHandler : public engine::Component {
public:
    static void Describe(engine::Type<IdleAnimationHandler>& type) {
        type.Field("_allItems", &IdleAnimationHandler::_allItems)
            .Operation("PlayNextIdle", &IdleAnimationHandler::PlayNextIdle);
    }
    void PlayNextIdle();

    std::vector<engine::Handle<ItemDragDrop>> _allItems;
};

/// Locks every ingredient, or unlocks those still to be poured.
class ItemDragDropGroup : public engine::Component {
public:
    static void Describe(engine::Type<ItemDragDropGroup>& type) {
        type.Field("_allItems", &ItemDragDropGroup::_allItems)
            .Operation("DisableDraggables", &ItemDragDropGroup::DisableDraggables)
            .Operation("EnableDraggables", &ItemDragDropGroup::EnableDraggables);
    }
    void DisableDraggables();
    void EnableDraggables();

    std::vector<engine::Handle<ItemDragDrop>> _allItems;
};

}  // namespace Bakery
