/*
 * Passes the farmer's top piece to the current train, at a limited pace. DropZone calls Give while
 * the farmer stands inside, and SetCollector must have named a train first.
 */
#include "games/farm_sorting/DropPoint.h"

#include "engine/scene/Object.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_sorting/SortingGameManager.h"

namespace SortingGame {

void DropPoint::Describe(engine::Type<DropPoint>& type) {
    DescribeZone(type);
    type.Operation("SetCollector", &DropPoint::SetCollector);
}

void DropPoint::SetCollector() {
    SortingGameManager* game = SortingGameManager::Instance();
    // The train is looked up only here, so this has to be called again for each new train.
    _collector = engine::Handle<Collector>(game ? game->GetCurrentCollector() : nullptr);
}

void DropPoint::Give(PlayerHands& hands) {
    Collector* train = _collector.TryGet();
    auto* states = train ? train->GetObject().GetComponent<CollectorStateManager>() : nullptr;
    if (!states || !states->IsLoading() || _invoke) return;
    // Reading back() needs a non-empty pile, which DropZone checks before calling Give.
    const auto& top = hands.GetCollectedItems().back();
    if (top) train->AddItem(top.Get(), hands);
    OnEveryItemDrop.Raise();
    // Closes the zone until Pace reopens it 0.1 s later, whatever became of the piece.
    _invoke = true;
    StartRoutine(Pace());
}

engine::Routine DropPoint::Pace() {
    co_await engine::Seconds(kPace);
    _invoke = false;
}

}  // namespace SortingGame
