/*
 * Turns trigger contacts into events about the farmer's pile, ignoring colliders without hands.
 * Entering only announces; pieces are offered to Give while the farmer stays.
 */
#include "games/farm_sorting/DropZone.h"

#include "games/farm_sorting/PlayerHands.h"

namespace SortingGame {

void DropZone::OnTriggerEnter(engine::physics3d::Collider& other) {
    PlayerHands* hands = PlayerHands::Of(other);
    if (!hands) return;
    OnTrigger.Raise();
    if (!hands->GetCollectedItems().empty())
        OnFirstItemDrop.Raise();
    else
        OnPlayerHandsEmpty.Raise();
}

void DropZone::OnTriggerStay(engine::physics3d::Collider& other) {
    PlayerHands* hands = PlayerHands::Of(other);
    if (!hands) return;
    // Give can rely on at least one piece, because empty arms are sorted out here.
    if (hands->GetCollectedItems().empty())
        OnPlayerHandsEmpty.Raise();
    else
        Give(*hands);
}

void DropZone::OnTriggerExit(engine::physics3d::Collider& other) {
    PlayerHands* hands = PlayerHands::Of(other);
    if (hands && hands->GetCollectedItems().empty()) OnPlayerHandsEmpty.Raise();
}

}  // namespace SortingGame
