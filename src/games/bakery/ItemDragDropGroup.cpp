/*
 * Walks the item lists in order, skipping empty handles, to start one idle hop or to switch
 * dragging off or on.
 */
#include "games/bakery/ItemDragDropGroup.h"

#include "BexaBase/GameUtils/Draggable.h"

namespace Bakery {

void IdleAnimationHandler::PlayNextIdle() {
    for (auto& item : _allItems)
        if (item && !item->IsComplete()) {
            // Does nothing if this item is already hopping, so repeated calls stay on it until it
            // is complete.
            item->PlayIdleAnimation();
            return;
        }
}

void ItemDragDropGroup::DisableDraggables() {
    for (auto& item : _allItems)
        if (auto* draggable = item ? item->ItemDraggable() : nullptr) draggable->isDraggable = false;
}

void ItemDragDropGroup::EnableDraggables() {
    for (auto& item : _allItems)
        if (auto* draggable = item && !item->IsComplete() ? item->ItemDraggable() : nullptr)
            draggable->isDraggable = true;
}

}  // namespace Bakery
