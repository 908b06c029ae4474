#include "games/farm_sorting/DropPoint.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_sorting/SortingGameManager.h"

namespace SortingGame {

void DropPoint::Describe(engine::Type<DropPoint>& type) {
    type.Field("OnTrigger", &DropPoint::OnTrigger)
        .Field("OnFirstItemDrop", &DropPoint::OnFirstItemDrop)
        .Field("OnEveryItemDrop", &DropPoint::OnEveryItemDrop)
        .Field("OnPlayerHandsEmpty", &DropPoint::OnPlayerHandsEmpty)
        .Operation("SetCollector", &DropPoint::SetCollector);
}

void DropPoint::SetCollector() {
    SortingGameManager* game = SortingGameManager::Instance();
    _collector = engine::Handle<Collector>(game ? game->GetCurrentCollector() : nullptr);
}

PlayerHands* DropPoint::HandsOf(engine::physics3d::Collider& other) {
    if (auto* hands = other.GetObject().GetComponent<PlayerHands>()) return hands;
    auto* body = other.AttachedRigidbody();
    return body ? body->GetObject().GetComponent<PlayerHands>() : nullptr;
}

void DropPoint::OnTriggerEnter(engine::physics3d::Collider& other) {
    PlayerHands* hands = HandsOf(other);
    if (!hands) return;
    OnTrigger.Raise();
    if (!hands->GetCollectedItems().empty())
        OnFirstItemDrop.Raise();
    else
        OnPlayerHandsEmpty.Raise();
}

void DropPoint::OnTriggerStay(engine::physics3d::Collider& other) {
    PlayerHands* hands = HandsOf(other);
    if (!hands) return;
    if (hands->GetCollectedItems().empty()) {
        OnPlayerHandsEmpty.Raise();
        return;
    }
    Collector* train = _collector.TryGet();
    auto* states = train ? train->GetObject().GetComponent<CollectorStateManager>() : nullptr;
    if (!states || !states->IsLoading() || _invoke) return;
    const auto& top = hands->GetCollectedItems().back();
    if (top) train->AddItem(top.Get(), *hands);
    OnEveryItemDrop.Raise();
    _invoke = true;
    StartRoutine(Pace());
}

void DropPoint::OnTriggerExit(engine::physics3d::Collider& other) {
    PlayerHands* hands = HandsOf(other);
    if (hands && hands->GetCollectedItems().empty()) OnPlayerHandsEmpty.Raise();
}

engine::Routine DropPoint::Pace() {
    co_await engine::Seconds(kPace);
    _invoke = false;
}

}  // namespace SortingGame
