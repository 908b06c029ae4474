/*
 * Moves a carried pile onto the current tractor, one item for each `Give`. `SetCollector` takes
 * the tractor from the game manager and keeps it by handle; `Give` then passes items on only while
 * that tractor's states say it is loading.
 */
#include "games/farm_stacking/DropPoint.h"

#include "engine/scene/Object.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_stacking/StackingGameManager.h"

namespace StackingGame {

using SortingGame::PlayerHands;

void DropPoint::Describe(engine::Type<DropPoint>& type) {
    DescribeZone(type);
    type.Operation("SetCollector", &DropPoint::SetCollector);
}

void DropPoint::SetCollector() {
    StackingGameManager* game = StackingGameManager::Instance();
    _collector = engine::Handle<Collector>(game ? game->GetCurrentCollector() : nullptr);
}

void DropPoint::Give(PlayerHands& hands) {
    Collector* tractor = _collector.TryGet();
    auto* states = tractor ? tractor->GetObject().GetComponent<SortingGame::CollectorStateManager>() : nullptr;
    if (!states || !states->IsLoading()) return;
    // The item is read before `PopTop`, since `back()` names it only while it is still on the
    // pile.
    const engine::Handle<engine::Transform> top = hands.GetCollectedItems().back();
    hands.PopTop();
    if (top) tractor->AddItem(top.Get(), hands);
    OnEveryItemDrop.Raise();
}

}  // namespace StackingGame
