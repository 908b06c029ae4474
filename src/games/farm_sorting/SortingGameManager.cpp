/*
 * Deals colour groups to the fields and, after a wait, brings a train from the object pool with
 * carts for the same groups. SetGame does both; SpwanCollector sends a train alone for codes the
 * caller gives. Both end in CollectorRutine, which records the train so that GetCurrentCollector
 * can find it.
 */
#include "games/farm_sorting/SortingGameManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/ObjectPool.h"

namespace SortingGame {

namespace {
engine::Handle<SortingGameManager> gManager;
}

void SortingGameManager::Describe(engine::Type<SortingGameManager>& type) {
    type.Field("_items", &SortingGameManager::_items)
        .Field("_fields", &SortingGameManager::_fields)
        .Field("_CollectorSpwanLocation", &SortingGameManager::_CollectorSpwanLocation)
        .Field("_CollectorLoadPoint", &SortingGameManager::_CollectorLoadPoint)
        .Field("OnNewCollectorSpwan", &SortingGameManager::OnNewCollectorSpwan)
        .Field("OnGameStart", &SortingGameManager::OnGameStart)
        .Operation("StartGame", &SortingGameManager::StartGame)
        .Operation("SetGame", &SortingGameManager::SetGame);
}

SortingGameManager* SortingGameManager::Instance() { return gManager.TryGet(); }

void SortingGameManager::Awake() { gManager = engine::Handle<SortingGameManager>(this); }

void SortingGameManager::OnDestroy() {
    if (gManager.TryGet() == this) gManager = {};
}

void SortingGameManager::SetGame() {
    auto& random = engine::Random::Instance();
    // A copy, so groups can be struck off as they are dealt while _items stays whole for the next
    // game.
    auto left = _items;
    std::vector<std::shared_ptr<const ItemGroup>> groups;
    std::vector<std::string> codes;
    for (size_t i = 0; i < _fields.size() && !left.empty(); ++i) {
        const size_t pick = size_t(random.Range(0, int(left.size())));
        groups.push_back(left[pick]);
        codes.push_back(left[pick]->ClassificationCode);
        left.erase(left.begin() + std::ptrdiff_t(pick));
    }
    for (auto& field : _fields) {
        if (groups.empty()) break;
        // Taken from the back, so the last code belongs to the first field. Groups dealt as A, B,
        // C go to the fields as C, B, A, and since the last code is the first cart's, carts and
        // fields run in the same order. With fewer groups than fields, the later fields are left
        // as they were.
        const auto group = groups.back();
        groups.pop_back();
        const int index = random.Range(0, int(group->Items.size()));
        if (ItemField* f = field.TryGet()) f->SetItemData(group, index);
    }
    StartRoutine(CollectorRutine(kTrainWait, codes));
}

void SortingGameManager::SpwanCollector(std::vector<std::string> codes) {
    StartRoutine(CollectorRutine(kTrainWait, std::move(codes)));
}

// `codes` is taken by value because the routine outlives its caller's call; a reference could
// dangle after the wait.
engine::Routine SortingGameManager::CollectorRutine(float t, std::vector<std::string> codes) {
    co_await engine::Seconds(t);
    ObjectPool* pool = ObjectPool::instance();
    const engine::Transform* from = _CollectorSpwanLocation.TryGet();
    engine::Object* train =
        pool && from ? pool->SpwanFromPool("Collector", from->Position(), from->Rotation()) : nullptr;
    // With no pool, spawn location or train to hand out, the routine ends here and the event is
    // not raised.
    if (!train) co_return;
    _currentCollector = engine::Handle<engine::Transform>(&train->GetTransform());
    if (auto* states = train->GetComponent<CollectorStateManager>()) states->SetLoadPoint(_CollectorLoadPoint);
    train->SetActive(true);
    if (auto* collector = train->GetComponent<Collector>()) collector->SetCarts(codes);
    // Raised last, so listeners find the current collector recorded and its carts set.
    OnNewCollectorSpwan.Raise();
}

Collector* SortingGameManager::GetCurrentCollector() const {
    return _currentCollector ? _currentCollector->GetObject().GetComponent<Collector>() : nullptr;
}

}  // namespace SortingGame
